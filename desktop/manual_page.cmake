# Build step: the manual page, its options drawn from the program's option table.
# cmake -DOPTION_ROWS=program -DTEMPLATE=purnakka.6.in -DOUTPUT=purnakka.6 -DVERSION=1.1
#       -DDATE=2026-12-24 -P manual_page.cmake
cmake_policy(SET CMP0007 NEW)  # keep the empty fields of a row
execute_process(COMMAND ${OPTION_ROWS} OUTPUT_VARIABLE rows RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "option_rows failed: ${status}")
endif()

# Text for roff: backslashes as \e, hyphens as \- (so they stay minus signs to search and paste).
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(OPTIONS "")
set(section "-")
# A semicolon would split CMake's lists: it waits as a marker until the text is written out.
string(REPLACE ";" "@SEMICOLON@" rows "${rows}")
string(REGEX REPLACE "\n$" "" rows "${rows}")
string(REPLACE "\n" ";" rows "${rows}")
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 2 placeholder)
  list(GET fields 3 row_section)
  list(GET fields 4 description)
  if(NOT row_section STREQUAL section)
    set(section "${row_section}")
    if(section STREQUAL "")
      string(APPEND OPTIONS ".SS Other\n")
    else()
      string(APPEND OPTIONS ".SS ${section}\n")
    endif()
  endif()
  roff_text("${name}" name)
  # Only what --help lists: an alias is no option of its own there.
  set(synopsis "\\fB${name}\\fR")
  if(NOT placeholder STREQUAL "")
    string(APPEND synopsis " \\fI${placeholder}\\fR")
  endif()
  roff_text("${description}" description)
  string(APPEND OPTIONS ".TP\n${synopsis}\n${description}\n")
endforeach()
string(REPLACE "@SEMICOLON@" ";" OPTIONS "${OPTIONS}")

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
