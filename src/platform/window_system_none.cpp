/*
 * Versions with no window system: every call does nothing, and WindowIconSupported says false.
 */
#include "platform/window_system.h"

void NameWindowForDesktop(const char*) {}

void SetWindowIcon(const std::vector<unsigned long>&) {}

bool WindowIconSupported() { return false; }

void TypeShiftTabAsTab() {}

bool WindowEventsWaiting() { return false; }
