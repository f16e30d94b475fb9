# CHANGELOG.md is the one record of what changed; the Debian changelog, the
# release notes and the releases of the AppStream metainfo are made from it.
#
# Its form: a "## VERSION — YYYY-MM-DD" heading a version (an ASCII "-"
# works as well as the dash), newest first; below it paragraphs and "- "
# list items, whose further lines are indented. Everything above the first
# version heading is an introduction and belongs to no version.
#
# Included, it offers the functions below. Run as a script it writes one
# of the forms:
#   cmake -DCHANGELOG=CHANGELOG.md -DFORMAT=debian|notes|appstream
#         [-DVERSION=1.0.0] [-DMAINTAINER="name <address>"] -DOUTPUT=FILE
#         -P packaging/changelog.cmake
# (VERSION for notes, MAINTAINER for debian).
#
# CMake lists split at ";" and treat "[" "]" specially, so those three
# characters are held as control characters while the text is in lists.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.18)
endif()

string(ASCII 1 tabletop_changelog_semicolon)
string(ASCII 2 tabletop_changelog_open)
string(ASCII 3 tabletop_changelog_close)

# Reads FILE into TABLETOP_CHANGELOG_VERSIONS (newest first) and, for each
# version V, TABLETOP_CHANGELOG_DATE_V and TABLETOP_CHANGELOG_BLOCKS_V: its
# paragraphs and list items, each on one line, "P " or "L " before the
# text. Stops with an error naming the line of a malformed heading, a
# version given twice, or a file without versions.
function(tabletop_changelog_read file)
  file(READ "${file}" text)
  string(REPLACE ";" "${tabletop_changelog_semicolon}" text "${text}")
  string(REPLACE "[" "${tabletop_changelog_open}" text "${text}")
  string(REPLACE "]" "${tabletop_changelog_close}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(versions)
  set(version)
  set(blocks)
  set(block)
  set(number 0)
  # A blank line ends a block; so do a heading, a new item and the end.
  macro(end_block)
    if(block)
      list(APPEND blocks "${block}")
    endif()
    set(block)
  endmacro()
  macro(end_version)
    end_block()
    if(version)
      set(TABLETOP_CHANGELOG_BLOCKS_${version} "${blocks}" PARENT_SCOPE)
    endif()
    set(blocks)
  endmacro()
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^## ")
      end_version()
      if(NOT line MATCHES "^## +([0-9]+\\.[0-9]+\\.[0-9]+[^ ]*) +(—|-) +([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]) *$")
        message(FATAL_ERROR "${file}:${number}: a version's heading must read "
                            "\"## VERSION — YYYY-MM-DD\", not \"${line}\"")
      endif()
      set(version "${CMAKE_MATCH_1}")
      if(version IN_LIST versions)
        message(FATAL_ERROR "${file}:${number}: version ${version} appears a second time")
      endif()
      list(APPEND versions "${version}")
      set(TABLETOP_CHANGELOG_DATE_${version} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    elseif(NOT version)
      # The introduction.
    elseif(line MATCHES "^[ \t]*$")
      end_block()
    elseif(line MATCHES "^[-*] +(.*)$")
      end_block()
      set(block "L ${CMAKE_MATCH_1}")
    else()
      string(STRIP "${line}" line)
      if(block)
        string(APPEND block " ${line}")
      else()
        set(block "P ${line}")
      endif()
    endif()
  endforeach()
  end_version()
  if(NOT versions)
    message(FATAL_ERROR "${file}: no version heading (\"## VERSION — YYYY-MM-DD\")")
  endif()
  set(TABLETOP_CHANGELOG_VERSIONS "${versions}" PARENT_SCOPE)
endfunction()

# Gives back the three characters held while in lists.
function(tabletop_changelog_restore variable)
  set(text "${${variable}}")
  string(REPLACE "${tabletop_changelog_semicolon}" ";" text "${text}")
  string(REPLACE "${tabletop_changelog_open}" "[" text "${text}")
  string(REPLACE "${tabletop_changelog_close}" "]" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Text for places without Markdown: no backticks.
function(tabletop_changelog_plain variable)
  string(REPLACE "`" "" text "${${variable}}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless VERSION has a section.
function(tabletop_changelog_require version)
  if(NOT version IN_LIST TABLETOP_CHANGELOG_VERSIONS)
    message(FATAL_ERROR "the changelog has no section for version ${version}: add "
                        "\"## ${version} — YYYY-MM-DD\" with what changed")
  endif()
endfunction()

# The release notes of VERSION, in Markdown: a title, the date and the
# section as written.
function(tabletop_changelog_notes version out)
  tabletop_changelog_require("${version}")
  set(text "# tabletop ${version}\n\nReleased on ${TABLETOP_CHANGELOG_DATE_${version}}.\n")
  foreach(block IN LISTS TABLETOP_CHANGELOG_BLOCKS_${version})
    string(SUBSTRING "${block}" 2 -1 body)
    if(block MATCHES "^L ")
      string(APPEND text "- ${body}\n")
    else()
      string(APPEND text "\n${body}\n\n")
    endif()
  endforeach()
  tabletop_changelog_restore(text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Day of the week (Sun to Sat) of an ISO date, by Sakamoto's method.
function(tabletop_changelog_weekday date out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" unused "${date}")
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Lines of at most 79 columns, FIRST before the first line and INDENT
# before the others.
function(tabletop_changelog_wrap text first indent out)
  string(REGEX REPLACE "[ \t]+" ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(empty)
      string(APPEND line "${word}")
      set(empty FALSE)
    elseif(length GREATER 79)
      string(APPEND result "${line}\n")
      set(line "${indent}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND result "${line}\n")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The Debian changelog: one entry a version, each paragraph and item a
# starred line. Each entry must be later than the one below it (lintian
# refuses a package whose latest entry is not), so versions released on the
# same day are an hour apart, the oldest at midnight.
function(tabletop_changelog_debian maintainer out)
  set(text "")
  set(position 0)
  foreach(version IN LISTS TABLETOP_CHANGELOG_VERSIONS)
    set(date "${TABLETOP_CHANGELOG_DATE_${version}}")
    math(EXPR position "${position} + 1")
    set(hour 0)
    set(index 0)
    foreach(other IN LISTS TABLETOP_CHANGELOG_VERSIONS)
      if(index GREATER_EQUAL position AND TABLETOP_CHANGELOG_DATE_${other} STREQUAL date)
        math(EXPR hour "${hour} + 1")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(hour GREATER 23)
      message(FATAL_ERROR "more than 24 versions released on ${date}")
    endif()
    if(hour LESS 10)
      set(hour "0${hour}")
    endif()
    tabletop_changelog_weekday("${date}" weekday)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" unused "${date}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR index "${CMAKE_MATCH_2} - 1")
    list(GET months ${index} month)
    string(APPEND text "tabletop (${version}) unstable; urgency=medium\n\n")
    foreach(block IN LISTS TABLETOP_CHANGELOG_BLOCKS_${version})
      string(SUBSTRING "${block}" 2 -1 body)
      tabletop_changelog_plain(body)
      tabletop_changelog_wrap("${body}" "  * " "    " item)
      string(APPEND text "${item}")
    endforeach()
    string(APPEND text "\n -- ${maintainer}  ${weekday}, ${CMAKE_MATCH_3} ${month} ${CMAKE_MATCH_1}"
                       " ${hour}:00:00 +0000\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  tabletop_changelog_restore(text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The <release> elements of the AppStream metainfo, newest first.
function(tabletop_changelog_appstream out)
  set(text "")
  foreach(version IN LISTS TABLETOP_CHANGELOG_VERSIONS)
    string(APPEND text "    <release version=\"${version}\" date=\"${TABLETOP_CHANGELOG_DATE_${version}}\">\n"
                       "      <description>\n")
    set(in_list FALSE)
    foreach(block IN LISTS TABLETOP_CHANGELOG_BLOCKS_${version})
      string(SUBSTRING "${block}" 2 -1 body)
      string(REPLACE "&" "&amp;" body "${body}")
      string(REPLACE "<" "&lt;" body "${body}")
      string(REPLACE ">" "&gt;" body "${body}")
      if(block MATCHES "^L ")
        if(NOT in_list)
          string(APPEND text "        <ul>\n")
          set(in_list TRUE)
        endif()
        string(APPEND text "          <li>${body}</li>\n")
      else()
        if(in_list)
          string(APPEND text "        </ul>\n")
          set(in_list FALSE)
        endif()
        string(APPEND text "        <p>${body}</p>\n")
      endif()
    endforeach()
    if(in_list)
      string(APPEND text "        </ul>\n")
    endif()
    string(APPEND text "      </description>\n    </release>\n")
  endforeach()
  tabletop_changelog_restore(text)
  tabletop_changelog_plain(text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT CHANGELOG OR NOT FORMAT OR NOT OUTPUT)
    message(FATAL_ERROR "usage: cmake -DCHANGELOG=FILE -DFORMAT=debian|notes|appstream "
                        "[-DVERSION=V] [-DMAINTAINER=M] -DOUTPUT=FILE -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  tabletop_changelog_read("${CHANGELOG}")
  if(FORMAT STREQUAL "notes")
    tabletop_changelog_notes("${VERSION}" text)
  elseif(FORMAT STREQUAL "debian")
    tabletop_changelog_debian("${MAINTAINER}" text)
  elseif(FORMAT STREQUAL "appstream")
    tabletop_changelog_appstream(text)
  else()
    message(FATAL_ERROR "unknown FORMAT '${FORMAT}': debian, notes or appstream")
  endif()
  file(WRITE "${OUTPUT}" "${text}")
endif()
