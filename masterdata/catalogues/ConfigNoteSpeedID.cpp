/*
 * Shows a stored speed divided by 100 with one decimal: 1050 reads as 10.5.
 */
#include "masterdata/ids/ConfigNoteSpeedID.h"

#include "framework/core/NetFormat.h"
#include "masterdata/ids/ConfigNoteSpeedRecord.h"

namespace ID {

std::string ConfigNoteSpeedID::DispValue() const { return NetFormat::Format(Speed() / 100.0f, "F1"); }

}  // namespace ID
