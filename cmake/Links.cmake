# Where the menus' links lead. The buttons' pictures name the default sites.

set(TARN_STORE_URL "https://example.org/tarn" CACHE STRING "The page on which the game is rated")
set(TARN_LINK_ONE_URL "https://www.libsdl.org/" CACHE STRING "The main menu's first link")
set(TARN_LINK_TWO_URL "https://box2d.org/" CACHE STRING "The main menu's second link")
set(TARN_LINK_TWO_APP_URL "box2d://home" CACHE STRING
  "Opened in place of the second link, if an application can open it")
set(TARN_GALLERY_URL "https://www.cairographics.org/" CACHE STRING "The gallery's link")

foreach(link STORE LINK_ONE LINK_TWO LINK_TWO_APP GALLERY)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/ui/screens/outside_links.cpp APPEND
    PROPERTY COMPILE_DEFINITIONS "TARN_${link}_URL=\"${TARN_${link}_URL}\"")
endforeach()
