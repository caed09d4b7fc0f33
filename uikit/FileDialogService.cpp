/*
 * Hands out the installed file dialog service, or a Qt-backed one built on the first request and
 * kept afterwards.
 */
#include "uikit/FileDialogService.h"

#include "uikit/QtFileDialogService.h"

namespace
{

FileDialogService* s_installed = nullptr;

} // namespace

FileDialogService& FileDialogService::current()
{
    static QtFileDialogService real;
    return s_installed != nullptr ? *s_installed : real;
}

void FileDialogService::install(FileDialogService* service)
{
    s_installed = service;
}
