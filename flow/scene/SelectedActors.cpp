/*
 * Asks the installed lookups on each call, with a fixed character standing in for an empty one.
 */
#include "flow/scene/SelectedActors.h"

ID::ActorID SelectedActors::MainID() { return MainLookup ? MainLookup() : ID::ActorID(ID::ActorID::Marbelle); }
ID::ActorID SelectedActors::PartnerID() { return PartnerLookup ? PartnerLookup() : ID::ActorID(ID::ActorID::Pelwyn); }
