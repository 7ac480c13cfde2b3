# The page: index.html, .js, .wasm and the .data file of resources and fonts,
# in the build folder's root.
set(SHELL ${CMAKE_SOURCE_DIR}/src/app/web/shell.html)
set(FONTS /usr/share/fonts/truetype/dejavu)

# The data file holds the page's own copies: the pictures as palette PNGs
# that the site's Brotli packs together (tools/web-resources.mjs) and the
# font cut to the glyph ranges ui/draw/Fonts.cpp loads, without the hinting
# the glyph rasterizer never reads.
find_program(NODE node REQUIRED)
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(PAGE_RESOURCES ${CMAKE_BINARY_DIR}/page-resources)
set(PAGE_FONT ${CMAKE_BINARY_DIR}/page-font/DejaVuSans.ttf)
add_custom_command(OUTPUT ${PAGE_RESOURCES}.made
  COMMAND ${NODE} tools/web-resources.mjs resources ${PAGE_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${PAGE_RESOURCES}.made
  DEPENDS ${RESOURCE_FILES} ${CMAKE_SOURCE_DIR}/tools/web-resources.mjs ${CMAKE_SOURCE_DIR}/tools/png.mjs
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
add_custom_command(OUTPUT ${PAGE_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page-font
  COMMAND ${SYSTEM_PYTHON} -m fontTools.subset ${FONTS}/DejaVuSans.ttf
          --unicodes=U+0020-00FF,U+2000-206F,U+2190-21FF --no-hinting --drop-tables+=FFTM --output-file=${PAGE_FONT}
  DEPENDS ${FONTS}/DejaVuSans.ttf VERBATIM)
add_custom_target(page_data DEPENDS ${PAGE_RESOURCES}.made ${PAGE_FONT})
add_dependencies(ashgrove page_data)

set_target_properties(ashgrove PROPERTIES OUTPUT_NAME index SUFFIX ".html")
# The game's drawing needs nothing beyond WebGL 2 itself: no extension is
# enabled when the context is made (asking the browser for each costs the
# start about ten milliseconds).
target_link_options(ashgrove PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMINIFY_HTML=0
  -lidbfs.js
  --shell-file ${SHELL}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/store.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/page.js"
  "SHELL:--preload-file ${PAGE_RESOURCES}@/resources"
  "SHELL:--preload-file ${PAGE_FONT}@${FONTS}/DejaVuSans.ttf")
set_property(TARGET ashgrove APPEND PROPERTY LINK_DEPENDS
  ${SHELL} ${CMAKE_SOURCE_DIR}/src/app/web/store.js ${CMAKE_SOURCE_DIR}/src/app/web/page.js
  ${PAGE_RESOURCES}.made ${PAGE_FONT})
