#pragma once

#include <QGuiApplication>
#include <clocale>

namespace rezadiv::bench {

// Pages are drawn through Qt, which needs an application; no display is
// used. Made once, on the first call, and kept to the end of the run.
inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
        std::setlocale(LC_ALL, "");
    }
}

}  // namespace rezadiv::bench
