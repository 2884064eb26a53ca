# Clicks and drags on the windows' controls.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(test_screens PRIVATE Qt6::Test)
