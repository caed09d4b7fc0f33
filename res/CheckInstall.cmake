# Installs the build into a scratch prefix and checks that the desktop learns about the program
# and about "*.zsn" files, and that the documents come along.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/zensio share/applications/zensio.desktop share/mime/packages/zensio.xml
             share/icons/hicolor/48x48/apps/zensio.png share/icons/hicolor/256x256/apps/zensio.png
             share/doc/zensio/Handbuch.pdf share/doc/zensio/info_pflicht-halbjahre.pdf)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ ${PREFIX}/share/applications/zensio.desktop desktop)
file(READ ${PREFIX}/share/mime/packages/zensio.xml mime)
if(NOT desktop MATCHES "MimeType=application/x-zensio;" OR NOT desktop MATCHES "Exec=zensio %f")
    message(FATAL_ERROR "the desktop entry does not open application/x-zensio files")
endif()
if(NOT mime MATCHES "type=\"application/x-zensio\"" OR NOT mime MATCHES "<glob pattern=\"\\*\\.zsn\"/>")
    message(FATAL_ERROR "the MIME type does not name *.zsn")
endif()
file(REMOVE_RECURSE ${PREFIX})
