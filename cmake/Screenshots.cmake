# The AppStream screenshots: the selection window and a tattva's card rendered to PNG at build time, into
# build/screenshots/, for the vendor to publish where the metainfo points (see the metainfo's <screenshots>).

add_executable(kavora_screenshots ${CMAKE_SOURCE_DIR}/packaging/screenshots/Screenshots.cpp)
target_include_directories(kavora_screenshots PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(kavora_screenshots PRIVATE kavora_app Qt6::Test)

set(KAVORA_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(KAVORA_SCREENSHOTS screenshot-main.png screenshot-card.png)
list(TRANSFORM KAVORA_SCREENSHOTS PREPEND ${KAVORA_SCREENSHOT_DIR}/ OUTPUT_VARIABLE screenshot_files)
add_custom_command(
    OUTPUT ${screenshot_files}
    COMMAND kavora_screenshots ${KAVORA_SCREENSHOT_DIR}
    DEPENDS kavora_screenshots
    COMMENT "Rendering the screenshots"
    VERBATIM)
add_custom_target(kavora_screenshot_pngs ALL DEPENDS ${screenshot_files})
