# One precompiled header of the Qt modules that most targets use, compiled once per flavour and
# reused by every Qt library and test of that flavour. Off, every target compiles its own Qt
# headers as usual.
add_library(zensio_pch_widgets STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(zensio_pch_widgets PUBLIC Qt6::Widgets)
zensio_warnings(zensio_pch_widgets)
# A header that the compiler refuses is an error, not a silent slow build.
target_compile_options(zensio_pch_widgets PUBLIC -Winvalid-pch)
if(ZENSIO_PRECOMPILED_QT)
    target_precompile_headers(zensio_pch_widgets PRIVATE
        <QtCore/QtCore>
        <QtGui/QtGui>
        <QtWidgets/QtWidgets>
    )
endif()

# Makes target reuse the shared precompiled Qt header.
function(zensio_use_qt_pch target)
    if(ZENSIO_PRECOMPILED_QT)
        target_precompile_headers(${target} REUSE_FROM zensio_pch_widgets)
    endif()
endfunction()
