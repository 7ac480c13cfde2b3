# The page: index.html, .js, .wasm and the .data file of resources and fonts,
# in the build folder's root.
set(SHELL ${CMAKE_SOURCE_DIR}/src/app/web/shell.html)
set(FONTS /usr/share/fonts/truetype/dejavu)
set_target_properties(ashgrove PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(ashgrove PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMINIFY_HTML=0
  -lidbfs.js
  --shell-file ${SHELL}
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/store.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/page.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
  "SHELL:--preload-file ${FONTS}/DejaVuSans.ttf@${FONTS}/DejaVuSans.ttf")
set_property(TARGET ashgrove APPEND PROPERTY LINK_DEPENDS
  ${SHELL} ${CMAKE_SOURCE_DIR}/src/app/web/store.js ${CMAKE_SOURCE_DIR}/src/app/web/page.js)
