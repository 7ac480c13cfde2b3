// The picture reader, the screenshot writer and the Ogg Vorbis decoder from
// Debian's stb headers: the desktop links Debian's compiled libstb (and plays
// sound through SDL2_mixer), the page compiles them here.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_vorbis.h>
