# The page downloads its code, so it is built for size, and optimised at the
# link across the game and the libraries (whose archives hold bitcode), where
# whatever is never called is left out.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

# The libraries for the browser, from the sysroot that scripts/web.sh builds,
# under the target names the native build's packages give them. Archives by
# full path: "-lSDL2_mixer" would make the compiler fetch a port of its own.
set(QUORIMBEL_WEB_SYSROOT "" CACHE PATH "The browser's library sysroot")
if(NOT EXISTS "${QUORIMBEL_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "QUORIMBEL_WEB_SYSROOT: no sysroot at \"${QUORIMBEL_WEB_SYSROOT}\" (scripts/web.sh builds one)")
endif()
set(lib ${QUORIMBEL_WEB_SYSROOT}/lib)
set(inc ${QUORIMBEL_WEB_SYSROOT}/include)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${inc}/SDL2 ${inc})
target_link_libraries(PkgConfig::SDL2 INTERFACE ${lib}/libSDL2_mixer.a ${lib}/libSDL2_ttf.a
  ${lib}/libSDL2_image.a ${lib}/libSDL2.a ${lib}/libfreetype.a
  ${lib}/libpng16.a ${lib}/libz.a)
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE ${inc})
target_link_libraries(ZLIB::ZLIB INTERFACE ${lib}/libz.a)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${inc})
target_link_libraries(pugixml::pugixml INTERFACE ${lib}/libpugixml.a)
# No threads in the page: the engine's locks are plain and uncontended.
add_library(Threads::Threads INTERFACE IMPORTED)
