#pragma once
// The account service of the running game, for the pages' request states.
#include "engine/services/OnlineServices.h"

namespace CloudSync {

inline engine::AccountService& Account() { return engine::OnlineServices::Get().Account(); }

}  // namespace CloudSync
