target_link_libraries(test_drawing PRIVATE spritegen)
# The HUD's numbers are also checked under a decimal-comma locale.
set(AREA_FIXTURES comma_locale)
