// LeakSuppressions.cpp: what the leak checker of sanitizer builds leaves out. fontconfig keeps a
// little memory for the whole process and frees it only in FcFini, which aborts when Pango is
// still sorting fonts on its own thread at exit; the game never calls it, so that memory is
// expected at exit and is not a leak of ours.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
