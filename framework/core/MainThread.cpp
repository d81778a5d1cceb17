#include "framework/core/MainThread.h"

bool MainThread::IsMainThread() { return Current != std::thread::id{} && std::this_thread::get_id() == Current; }
