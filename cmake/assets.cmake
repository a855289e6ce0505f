# Gathers assets/ and the packaged fonts and flags into one folder beside the programs.
set(PITCHMOOR_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(PITCHMOOR_ASSET_PACKAGES fonts-inter fonts-noto-core fonts-droid-fallback fonts-material-design-icons-iconfont
  iso-flags-svg)

find_path(INTER_FONTS Inter-Medium.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
find_path(NOTO_FONTS NotoSansArabic-Regular.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
find_file(CJK_FONT DroidSansFallbackFull.ttf PATHS /usr/share/fonts/truetype/droid REQUIRED)
find_file(ICON_FONT MaterialIcons-Regular.ttf PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)
find_path(FLAG_PICTURES nl.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)

set(fonts Inter-Medium Inter-SemiBold Inter-Bold InterDisplay-Bold InterDisplay-ExtraBold)
list(TRANSFORM fonts REPLACE "(.+)" "${INTER_FONTS}/\\1.otf")
# For the characters that Inter lacks, such as those of the currencies of Arabic, Indic and Japanese devices.
set(fallback_fonts Arabic Armenian Adlam Bengali Devanagari Ethiopic Khmer Sinhala Thai)
list(TRANSFORM fallback_fonts REPLACE "(.+)" "${NOTO_FONTS}/NotoSans\\1-Regular.ttf;${NOTO_FONTS}/NotoSans\\1-Bold.ttf")
file(GLOB_RECURSE authored_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
# The list changes when an asset is removed, which no time stamp would show.
file(CONFIGURE OUTPUT asset_list.txt CONTENT "${authored_assets}")

add_custom_command(OUTPUT assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PITCHMOOR_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PITCHMOOR_ASSETS}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${fallback_fonts} ${CJK_FONT} ${ICON_FONT} ${PITCHMOOR_ASSETS}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${FLAG_PICTURES} ${PITCHMOOR_ASSETS}/pictures/Flags
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${PITCHMOOR_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${authored_assets} ${PROJECT_BINARY_DIR}/asset_list.txt
  COMMENT "Gathering assets")
add_custom_target(pitchmoor_assets ALL DEPENDS assets.stamp)
