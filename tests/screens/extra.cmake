# Clicks and drags on the windows' controls.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_screens PRIVATE Qt6::Test)

# The help texts again on a system whose only fonts are DejaVu: every line
# must still end inside the window.
set(dejavu_conf ${CMAKE_CURRENT_BINARY_DIR}/dejavu-only/fonts.conf)
file(WRITE ${dejavu_conf} "<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${CMAKE_CURRENT_BINARY_DIR}/dejavu-only/cache</cachedir>
  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>
</fontconfig>
")
add_test(NAME help_texts_with_dejavu_fonts
         COMMAND test_screens --gtest_filter=HelpTest.Texts*:HelpTest.Regions*)
set_tests_properties(help_texts_with_dejavu_fonts PROPERTIES LABELS unit
  ENVIRONMENT "FONTCONFIG_FILE=${dejavu_conf};ULVARAN_TEST_SERIF=DejaVu Serif")
