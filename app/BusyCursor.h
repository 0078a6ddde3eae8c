#pragma once

#include <QGuiApplication>

namespace rezadiv {

// Shows the busy pointer while a long piece of work runs in the window's own
// thread (a protocol of many pipes takes seconds), and the usual one after.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace rezadiv
