// KillAtWrite.cpp: preloaded into a store writer, kills it with SIGKILL just before its K-th
// write or sync (SLIDEGATE_KILL_AT_WRITE=K), so a kill can land at every step of a commit.
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// dlsym returns an object pointer; it is stored through one, as POSIX allows.
long calls;

void Count() {
    static long killAt = -1;
    if (killAt < 0) {
        const char* text = getenv("SLIDEGATE_KILL_AT_WRITE");
        killAt = text ? atol(text) : 0;
    }
    if (++calls == killAt) raise(SIGKILL);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t count) {
    static ssize_t (*next)(int, const void*, size_t);
    if (!next) *reinterpret_cast<void**>(&next) = dlsym(RTLD_NEXT, "write");
    if (fd > 2) Count();
    return next(fd, buf, count);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off_t offset) {
    static ssize_t (*next)(int, const void*, size_t, off_t);
    if (!next) *reinterpret_cast<void**>(&next) = dlsym(RTLD_NEXT, "pwrite64");
    Count();
    return next(fd, buf, count, offset);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    return pwrite64(fd, buf, count, offset);
}

int fsync(int fd) {
    static int (*next)(int);
    if (!next) *reinterpret_cast<void**>(&next) = dlsym(RTLD_NEXT, "fsync");
    Count();
    return next(fd);
}

int fdatasync(int fd) {
    static int (*next)(int);
    if (!next) *reinterpret_cast<void**>(&next) = dlsym(RTLD_NEXT, "fdatasync");
    Count();
    return next(fd);
}

}  // extern "C"
