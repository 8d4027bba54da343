// FrontEndModule.cpp: the window, sound and drawing module's one entry point, which the
// slidegate binary looks up after loading it.
#include "app/commands/FrontEnd.h"

extern "C" __attribute__((visibility("default"))) const slidegate::FrontEnd* SlidegateFrontEnd() {
    static const slidegate::FrontEnd frontEnd{SLIDEGATE_VERSION,
                                              slidegate::RunPlay,
                                              slidegate::RunScriptInWindow,
                                              slidegate::RunShot,
                                              slidegate::WriteDifficultyPlot,
                                              slidegate::WriteFunnelChart,
                                              slidegate::WriteDeathRateChart};
    return &frontEnd;
}
