/*
 * Holds the menu bar, the keyboard shortcuts and the tool bar as plain tables of command numbers.
 * CMainFrame makes one action per menu entry from mainMenu and then walks the same table again to
 * place them; the other two tables only refer to actions that exist by then. A number in
 * acceleratorTable or toolBarCommands therefore needs a menu entry, or has to be one of the two
 * pane commands that CMainFrame adds itself, because the action is used there without a null
 * check.
 */
#include "ui/MainMenu.h"

#include "ui/Commands.h"

// Menus and entries appear in the order given here. An empty entry has command 0 and becomes a
// separator. A command number may appear only once: a second entry would make a second action that
// replaces the first in the lookup, and both places would then show the later one. A new entry
// stays greyed until CMainFrame gives it a handler.
std::vector<MenuDefinition> mainMenu()
{
    using namespace command;
    // Each entry is number, text and prompt. In "Ö&ffnen...\tStrg+O" the & marks f as the shortcut
    // letter, and what follows the tab is only shown in the key column. It binds no key, so it has
    // to be changed together with acceleratorTable. An empty prompt leaves the entry without a
    // status text.
    return {
        {QStringLiteral("&Datei"),
         {
             {kFileNew, QStringLiteral("&Neu\tStrg+N"), QStringLiteral("Erstellt ein neues Dokument.\nNeu")},
             {kFileOpen, QStringLiteral("Ö&ffnen...\tStrg+O"),
              QStringLiteral("Öffnet ein vorhandenes Dokument.\nÖffnen")},
             {kYearOverview, QStringLiteral("&Jahrgang öffnen..."),
              QStringLiteral("Zeigt alle Notendateien eines Ordners in einer Übersicht.\nJahrgang öffnen")},
             {kFileSave, QStringLiteral("&Speichern\tStrg+S"),
              QStringLiteral("Speichert das aktive Dokument.\nSpeichern")},
             // "einem neuem Namen" is the status text as the program has always shown it.
             {kFileSaveAs, QStringLiteral("Speichern &unter..."),
              QStringLiteral("Speichert das aktive Dokument unter einem neuem Namen.\nSpeichern unter")},
             {},
             {kFilePrint, QStringLiteral("&Drucken...\tStrg+P"),
              QStringLiteral("Druckt das aktive Dokument.\nDrucken")},
             {kFilePrintPreview, QStringLiteral("Sei&tenansicht"),
              QStringLiteral("Zeigt ganze Seiten an.\nSeitenansicht")},
             {kFilePrintSetup, QStringLiteral("Drucker&einrichtung..."),
              QStringLiteral("Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung")},
             {},
             {kFileMruFirst, QStringLiteral("Letzte Datei"), QStringLiteral("Öffnet das Dokument.")},
             {},
             {kAppExit, QStringLiteral("&Beenden"),
              QStringLiteral("Beendet die Anwendung und fordert zum Speichern der Dokumente auf.\nBeenden")},
         }},
        {QStringLiteral("&Bearbeiten"),
         {
             {kEditUndo, QStringLiteral("&Rückgängig\tStrg+Z"),
              QStringLiteral("Macht den letzten Vorgang rückgängig.\nRückgängig")},
             {kEditRedo, QStringLiteral("&Wiederherstellen\tStrg+Y"),
              QStringLiteral("Stellt den zuletzt rückgängig gemachten Vorgang wieder her.\nWiederherstellen")},
             {},
             {kEditCut, QStringLiteral("&Ausschneiden\tStrg+X"),
              QStringLiteral("Überträgt die Auswahl in die Zwischenablage.\nAusschneiden")},
             {kEditCopy, QStringLiteral("&Kopieren\tStrg+C"),
              QStringLiteral("Kopiert die Auswahl in die Zwischenablage.\nKopieren")},
             {kEditPaste, QStringLiteral("&Einfügen\tStrg+V"),
              QStringLiteral("Fügt den Inhalt der Zwischenablage ein.\nEinfügen")},
         }},
        {QStringLiteral("&Ansicht"),
         {
             {kViewToolBar, QStringLiteral("&Symbolleiste"),
              QStringLiteral("Blendet die Symbolleiste ein oder aus.\nSymbolleiste")},
             {kViewStatusBar, QStringLiteral("Status&leiste"),
              QStringLiteral("Blendet die Statusleiste ein oder aus.\nStatusleiste ein- oder ausblenden")},
             {},
             {kZoomIn, QStringLiteral("&Vergrößern\tStrg++"), QStringLiteral("Zeigt das Formular größer.\nVergrößern")},
             {kZoomOut, QStringLiteral("Ver&kleinern\tStrg+-"),
              QStringLiteral("Zeigt das Formular kleiner.\nVerkleinern")},
             {kZoomToFit, QStringLiteral("An &Fenster anpassen\tStrg+0"),
              QStringLiteral("Passt das Formular der Fenstergröße an, so dass es ganz zu sehen ist.\nAn Fenster "
                             "anpassen")},
         }},
        {QStringLiteral("&Hilfe"),
         {
             {kAppAbout, QStringLiteral("&Info über Zensio..."), QString()},
             {kManual, QStringLiteral("Bedienungsanleitung"), QString()},
             {kEinbringpflicht, QStringLiteral("Einbringpflicht"), QString()},
             {kBelegpflicht, QStringLiteral("Belegpflicht"), QString()},
             {kLeistungsnachweise, QStringLiteral("Leistungsnachweise"), QString()},
             {kAbiturpruefung, QStringLiteral("Abiturprüfung"), QString()},
             {kGesamtqualifikation, QStringLiteral("Berechnen der Gesamtqualifikation"), QString()},
         }},
        {QStringLiteral("Extras"),
         {
             {kReset, QStringLiteral("&Zurücksetzen\tAlt+Z"), QString()},
             {kSetAllToFive, QStringLiteral("Auf &5 Punkte setzen\tAlt+5"), QString()},
             {kSimplifiedEntry, QStringLiteral("Vereinfachte &Noteneingabe\tAlt+N"), QString()},
             {kExamTargets, QStringLiteral("&Was fehlt noch?..."),
              QStringLiteral("Zeigt, was die offenen Prüfungen oder eine mündliche Zusatzprüfung noch bringen "
                             "müssen.\nWas fehlt noch?")},
             {kBestChoice, QStringLiteral("&Beste Wertung..."),
              QStringLiteral("Sucht die beste zulässige Wahl der eingebrachten Grundkurs-Halbjahre.\nBeste Wertung")},
         }},
    };
}

// Binds the keys that really work, whatever the menu texts say. A command may have several rows,
// and CMainFrame collects them on one action. A key combination may stand here only once: Qt
// treats the same shortcut on two enabled actions as ambiguous and triggers neither.
std::vector<Accelerator> acceleratorTable()
{
    using namespace command;
    // Row order sets the order of an action's shortcuts. For kEditUndo Alt+Backspace comes first,
    // yet the menu shows Strg+Z, since that text comes from mainMenu. A row does not enable its
    // command; without a handler the key does nothing.
    return {
        {QKeySequence(Qt::CTRL | Qt::Key_C), kEditCopy},        {QKeySequence(Qt::CTRL | Qt::Key_Insert), kEditCopy},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), kEditCut},   {QKeySequence(Qt::CTRL | Qt::Key_X), kEditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_V), kEditPaste},       {QKeySequence(Qt::SHIFT | Qt::Key_Insert), kEditPaste},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), kEditUndo}, {QKeySequence(Qt::CTRL | Qt::Key_Z), kEditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_N), kFileNew},         {QKeySequence(Qt::CTRL | Qt::Key_O), kFileOpen},
        {QKeySequence(Qt::CTRL | Qt::Key_S), kFileSave},        {QKeySequence(Qt::Key_F6), kNextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), kPreviousPane},  {QKeySequence(Qt::ALT | Qt::Key_Z), kReset},
        {QKeySequence(Qt::ALT | Qt::Key_5), kSetAllToFive},     {QKeySequence(Qt::ALT | Qt::Key_N), kSimplifiedEntry},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), kZoomIn},       {QKeySequence(Qt::CTRL | Qt::Key_Minus), kZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), kZoomToFit},       {QKeySequence(Qt::CTRL | Qt::Key_Y), kEditRedo},
        {QKeySequence(Qt::CTRL | Qt::Key_P), kFilePrint},
    };
}

// The order is tied to the picture strip, from which CMainFrame cuts one image per command by
// counting, with 0 standing for a separator that uses no picture.
std::vector<int> toolBarCommands()
{
    using namespace command;
    // kYearOverview is the third button and takes the third picture. A command inserted, removed
    // or moved here needs the same change in the strip, or every button after it shows its
    // neighbour's picture; separators can be moved freely.
    return {kFileNew, kFileOpen, kYearOverview, kFileSave, 0, kFilePrint, kFilePrintPreview, 0, kAppAbout};
}
