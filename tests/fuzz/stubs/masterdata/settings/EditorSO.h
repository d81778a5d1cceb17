#pragma once
// The fuzz build keeps both chart settings stand-ins in one header.
#include "masterdata/settings/ScoreSO.h"
