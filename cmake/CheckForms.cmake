# Checks that the program's sources do each of these things the one way the tree has for it (run by CTest as
# `source_forms`):
# - a text literal becomes a QString through text::u (platform/text/Literal.h), never through a helper of a file's
#   own that only wraps QString::fromUtf8;
# - twips become pixels through the twips conversion at the widget's own pixels per inch (platform/services/Twips.h),
#   never through a fixed 15 twips a pixel;
# - a setting is written inside a settings save (platform::SettingsSave, saveSettingsTold, saveSettingsTogether), or
#   remembered silently (RememberSetting): a file that calls SaveSetting or DeleteSetting holds such a save itself, or
#   its writers take the caller's save as a parameter.
# Usage: cmake -DROOT=<source root> -P CheckForms.cmake
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source root> -P CheckForms.cmake")
endif()

# A line is read with its semicolons and square brackets stood in for by control characters, so that CMake's lists
# neither split nor join it; the patterns name them so.
string(ASCII 31 semi)
string(ASCII 2 open)
string(ASCII 3 close)
# One identifier as a parameter and the same kind of identifier as the only thing converted.
set(literal_helper "\\(const char\\* *[A-Za-z_0-9]+\\) *(const *)?(-> *QString *)?\\{ *return QString::fromUtf8\\([A-Za-z_0-9]+\\)${semi} *\\}")
# Twips divided by (or pixels multiplied by) the 15 twips a pixel of a 96 dpi screen.
set(fixed_twips "[Tt]wips[^${semi}]*[/*] *15(\\.0)?([^0-9.]|$)")
set(settings_write "(^|[^A-Za-z_])(SaveSetting|DeleteSetting)\\(")
set(settings_scope "SettingsSave|saveSettingsTold|saveSettingsTogether")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/ganu/*.h
     ${ROOT}/ganu/*.cpp ${ROOT}/polt/*.h ${ROOT}/polt/*.cpp)
set(errors "")
foreach(src ${sources})
  file(READ ${ROOT}/${src} content)
  if(NOT content MATCHES "fromUtf8|[Tt]wips|Setting")
    continue()
  endif()
  string(REPLACE ";" "${semi}" content "${content}")
  string(REPLACE "[" "${open}" content "${content}")
  string(REPLACE "]" "${close}" content "${content}")
  # Only the lines that can hold one of the forms.
  string(REGEX MATCHALL "[^\n]*(fromUtf8|[Tt]wips|Setting|saveSettings)[^\n]*" lines "${content}")
  set(writes FALSE)
  set(scoped FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *//")
      continue()
    endif()
    string(STRIP "${line}" shown)
    string(REPLACE "${semi}" "" shown "${shown}")
    string(REPLACE "${open}" "(" shown "${shown}")
    string(REPLACE "${close}" ")" shown "${shown}")
    if(NOT src STREQUAL "platform/text/Literal.h" AND line MATCHES "${literal_helper}")
      list(APPEND errors "${src}: a literal helper of its own, use text::u (platform/text/Literal.h): ${shown}")
    endif()
    if(NOT src STREQUAL "platform/services/Twips.cpp" AND line MATCHES "${fixed_twips}")
      list(APPEND errors "${src}: a fixed 15 twips a pixel, convert at the widget's own pixels per inch (platform/services/Twips.h): ${shown}")
    endif()
    if(line MATCHES "${settings_write}")
      set(writes TRUE)
    endif()
    if(line MATCHES "${settings_scope}")
      set(scoped TRUE)
    endif()
  endforeach()
  if(writes AND NOT scoped AND NOT src MATCHES "^platform/settings/")
    list(APPEND errors "${src}: writes settings outside a settings save, hold a platform::SettingsSave (or take the caller's) or use RememberSetting")
  endif()
endforeach()
if(errors)
  # One line a refusal, unwrapped, so that each can be found in the output.
  foreach(error IN LISTS errors)
    message("${error}")
  endforeach()
  list(LENGTH errors count)
  message(FATAL_ERROR "${count} places break the source forms")
endif()
list(LENGTH sources count)
message(STATUS "the forms of ${count} files are in order")
