# SPDX-License-Identifier: MIT
# What the Qt programs need beside them on Windows, copied into the build's bin
# folder when the build is configured, so that the programs and their tests run
# from there. TARVELIN_QT_FILES lists what the zip takes (paths relative to
# bin): the Qt DLLs, the platform and style plugins, Qt's own Czech texts (the
# host's: they are the same on every system) and a qt.conf that points Qt at
# the folder it sits in.
set(qt_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(WRITE ${qt_bin}/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n")
set(TARVELIN_QT_FILES qt.conf)

# Copies the file of the imported Qt target into bin/FOLDER and adds it to LIST.
function(tarvelin_copy_qt_file list target folder)
  get_target_property(location ${target} IMPORTED_LOCATION_RELEASE)
  file(COPY ${location} DESTINATION ${qt_bin}/${folder})
  get_filename_component(name ${location} NAME)
  if(folder)
    set(name ${folder}/${name})
  endif()
  set(${list} ${${list}} ${name} PARENT_SCOPE)
endfunction()

# The sheets helper draws on the minimal platform, which needs no screen; the
# window on Windows' own, in its style, with Qt's dialogs in Czech.
tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::Core "")
tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::Gui "")
tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::QMinimalIntegrationPlugin platforms)
if(TARVELIN_APP)
  tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::Widgets "")
  tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::QWindowsIntegrationPlugin platforms)
  tarvelin_copy_qt_file(TARVELIN_QT_FILES Qt6::QWindowsVistaStylePlugin styles)
  find_file(TARVELIN_QT_CZECH qtbase_cs.qm HINTS ${QT_HOST_PATH}/share/qt6/translations
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(COPY ${TARVELIN_QT_CZECH} DESTINATION ${qt_bin}/translations)
  list(APPEND TARVELIN_QT_FILES translations/qtbase_cs.qm)
  # Qt Test and the offscreen platform only for the tests and the screenshot tools.
  tarvelin_copy_qt_file(not_in_zip Qt6::Test "")
  tarvelin_copy_qt_file(not_in_zip Qt6::QOffscreenIntegrationPlugin platforms)
endif()
