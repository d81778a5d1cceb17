#include "framework/core/MainThread.h"

#include <unistd.h>

// The first thread of a process carries the process's own id.
bool MainThread::IsMainThread() { return ::gettid() == ::getpid(); }
