#pragma once
// The picture asset classes, named ahead for the picture ID type's members.
namespace ID {
class PictureInfo;
}
namespace Picture {
class PictureClipInfos;
}
