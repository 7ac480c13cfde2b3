# The libraries of the browser build, for a configuration under emcmake:
# Dear ImGui (with its GLFW and OpenGL ES 3 backends), SQLite and KissFFT are
# compiled from Debian's source packages, unpacked by scripts/bootstrap-web
# into build-web-deps/; the header-only libraries come from Debian's
# /usr/include. Sets the AG_* variables the layers link.
set(DEPS ${CMAKE_SOURCE_DIR}/build-web-deps)
foreach(dep imgui sqlite3/sqlite3.c kissfft)
  if(NOT EXISTS ${DEPS}/${dep})
    message(FATAL_ERROR "${DEPS}/${dep} is missing: run scripts/bootstrap-web")
  endif()
endforeach()

# Header-only libraries from Debian, seen through their own folders only (the
# rest of /usr/include is the host's C library, not Emscripten's).
set(SYSINC ${CMAKE_BINARY_DIR}/sysinc)
file(MAKE_DIRECTORY ${SYSINC})
foreach(dir nlohmann stb CLI)
  if(NOT EXISTS ${SYSINC}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${SYSINC}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${SYSINC})

# Other people's code is compiled as its authors wrote it, without our warnings.
add_library(web_imgui STATIC
  ${DEPS}/imgui/imgui.cpp ${DEPS}/imgui/imgui_draw.cpp ${DEPS}/imgui/imgui_tables.cpp
  ${DEPS}/imgui/imgui_widgets.cpp ${DEPS}/imgui/imgui_demo.cpp
  ${DEPS}/imgui/backends/imgui_impl_glfw.cpp ${DEPS}/imgui/backends/imgui_impl_opengl3.cpp)
target_include_directories(web_imgui SYSTEM PUBLIC ${DEPS}/imgui ${DEPS}/imgui/backends)
target_compile_definitions(web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_compile_options(web_imgui PRIVATE -w)

add_library(web_sqlite STATIC ${DEPS}/sqlite3/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${DEPS}/sqlite3)
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=0)
target_compile_options(web_sqlite PRIVATE -w)

add_library(web_kissfft STATIC ${DEPS}/kissfft/kiss_fft.c ${DEPS}/kissfft/kiss_fftr.c)
target_include_directories(web_kissfft SYSTEM PUBLIC ${DEPS}/kissfft)
target_compile_options(web_kissfft PRIVATE -w)

# The picture reader, the screenshot writer and the Ogg Vorbis decoder (the
# desktop links Debian's compiled libstb).
add_library(web_stb STATIC ${CMAKE_SOURCE_DIR}/src/app/web/StbImplementation.c)
target_link_libraries(web_stb PUBLIC web_headers)
target_compile_options(web_stb PRIVATE -w)

set(AG_PLATFORM_LIBS web_headers web_sqlite)
set(AG_KISSFFT web_kissfft)
set(AG_IMGUI web_imgui web_stb)
