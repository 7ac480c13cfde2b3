// The picture reader and the screenshot writer from Debian's stb headers: the
// desktop links Debian's compiled libstb, the page compiles them here.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
