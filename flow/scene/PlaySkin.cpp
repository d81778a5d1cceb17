/*
 * Registers the skin choices of the play field under their field names, so that reflection can
 * reach them.
 */
#include "flow/scene/PlaySkin.h"

TW_DEFINE_TYPE(PlaySkin, "PlaySkin") {
  TW_FIELD(MeasureLineID);
  TW_FIELD(TapNoteID);
  TW_FIELD(FlickNoteID);
  TW_FIELD(SlideNoteID);
  TW_FIELD(BackGroundID);
  TW_FIELD(BackGroundPictures);
  TW_FIELD(LaneSkinID);
  TW_FIELD(GaugeID);
  TW_FIELD(HeaderID);
  TW_FIELD(CenterInfoID);
  TW_FIELD(JudgeTextSkinID);
}
