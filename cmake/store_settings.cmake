# The keys under which a profile is stored. One written under other values doesn't read back.
set(BRUMAX_STORE_KEY "q7m2x9c4v1b8n5k3h6j0d2f7g4s9w1z8" CACHE STRING "The secure store's key: 32 characters")
set(BRUMAX_SALT_TEXT "Tq4xLm8R" CACHE STRING "The secure store's salt for texts")
set(BRUMAX_SALT_INT "Hn2vKp7W" CACHE STRING "The secure store's salt for integers")
set(BRUMAX_SALT_FLOAT "Fd9cYs3B" CACHE STRING "The secure store's salt for floats")
set(BRUMAX_SALT_BOOL "Zg6jEu5A" CACHE STRING "The secure store's salt for booleans")
set(BRUMAX_SAVE_KEY "482917365" CACHE STRING "The save files' scrambling key: 9 digits")

add_library(store_settings INTERFACE)
foreach(setting STORE_KEY SALT_TEXT SALT_INT SALT_FLOAT SALT_BOOL SAVE_KEY)
  target_compile_definitions(store_settings INTERFACE BRUMAX_${setting}="${BRUMAX_${setting}}")
endforeach()
