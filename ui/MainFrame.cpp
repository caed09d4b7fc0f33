/*
 * Builds the main window around the grade form and ties menu, keys, tool bar and status bar to the
 * view, the document and the command objects. Each command is a QAction in m_actions, found by its
 * number; menus, tool bar and handlers look it up there, so the actions have to be made first.
 * User input runs from the action through its handler to the view or document, and their signals
 * come back to update the title, undo state, recent files and notices.
 */
#include "ui/MainFrame.h"

#include "ui/BestChoiceCommand.h"
#include "ui/ColumnPaste.h"
#include "ui/Commands.h"
#include "ui/ExamTargetsDialog.h"
#include "ui/MainMenu.h"
#include "ui/PrintCommands.h"
#include "ui/SheetHistory.h"
#include "ui/SimplifiedEntryCommand.h"
#include "ui/YearOverviewWindow.h"
#include "ui/ZensioDoc.h"
#include "ui/ZensioView.h"
#include "uikit/MessageBoxService.h"
#include "uikit/ScreenFit.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

namespace
{

const QString kResetQuestion = QStringLiteral("Wollen Sie wirklich alle Daten löschen?");
const QString kSetAllToFiveQuestion = QStringLiteral("Wollen Sie wirklich alle Noten auf 5 Punkte setzen?");
const QString kIdleText = QStringLiteral("Bereit");
const QString kChangedOnDiskText =
    QStringLiteral("Die Datei %1 wurde außerhalb dieses Fensters geändert, seit sie geöffnet oder gespeichert wurde.");
constexpr int kAllPoints = 5;
// Distance from the work area's top left corner, used for the first placement and when fitToForm
// brings a window back onto the screen.
const QPoint kOffset(5, 5);

} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// The document and the command objects take *m_view, and printing takes *m_document as well, so
// those two have to stay declared first.
CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_view(new CZensioView(this)), m_document(new CZensioDoc(*m_view, this)),
      m_printing(std::make_unique<PrintCommands>(*this, *m_view, *m_document)),
      m_simplifiedEntry(std::make_unique<SimplifiedEntryCommand>(*this, *m_view)),
      m_history(new SheetHistory(*m_view, this)), m_paste(std::make_unique<ColumnPaste>(*m_view))
{
    setObjectName(QStringLiteral("mainFrame"));
    setCentralWidget(m_view);
    setAcceptDrops(true);
    // The order of these calls matters. createMenus fills m_recentFileActions, which
    // connectCommands connects and connectDocument fills with names. The tool bar and status bar
    // look up their toggle actions, which createActions has to have made.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createChangedOnDiskBar();
    connectCommands();
    connectDocument();
    move(screen()->availableGeometry().topLeft() + kOffset);
}

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete them and the header only declares those classes.
CMainFrame::~CMainFrame() = default;

void CMainFrame::createActions()
{
    for (const MenuDefinition& menu : mainMenu()) {
        for (const MenuItem& item : menu.items) {
            if (item.command == 0)
                continue;
            auto* action = new QAction(item.text, this);
            action->setObjectName(QStringLiteral("command%1").arg(item.command));
            // A prompt holds the status text and, after a line feed, the tool tip: "Druckt das
            // aktive Dokument.\nDrucken" gives both. Without a line feed indexOf returns -1, and
            // left(-1) returns the whole text as the status tip.
            const qsizetype lineFeed = item.prompt.indexOf(QLatin1Char('\n'));
            action->setStatusTip(item.prompt.left(lineFeed));
            if (lineFeed >= 0)
                action->setToolTip(item.prompt.mid(lineFeed + 1));
            // Greyed until setCommandHandler gives the command something to do.
            action->setEnabled(false);
            m_actions.insert(item.command, action);
        }
    }
    // These two commands have no menu entry. Adding their actions to the window itself is what
    // lets their shortcuts work.
    for (int pane : {command::kNextPane, command::kPreviousPane}) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("command%1").arg(pane));
        action->setEnabled(false);
        addAction(action);
        m_actions.insert(pane, action);
    }
    // Keys are gathered per command first, because setShortcuts replaces the whole list. Ctrl+C
    // and Ctrl+Insert thus both end up on kEditCopy.
    QHash<int, QList<QKeySequence>> shortcuts;
    for (const Accelerator& accelerator : acceleratorTable())
        shortcuts[accelerator.command].append(accelerator.keys);
    for (auto it = shortcuts.constBegin(); it != shortcuts.constEnd(); ++it) {
        // The pointer is used unchecked, so every command in acceleratorTable needs an action from
        // one of the two loops above.
        QAction* action = m_actions.value(it.key());
        action->setShortcuts(it.value());
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void CMainFrame::createMenus()
{
    for (const MenuDefinition& definition : mainMenu()) {
        QMenu* menu = menuBar()->addMenu(definition.title);
        // A QMenu shows no tool tips by default; the recent files need them to show their folder.
        menu->setToolTipsVisible(true);
        for (const MenuItem& item : definition.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(m_actions.value(item.command));
            if (item.command == command::kFileMruFirst) {
                // The placeholder is the first of the recent files; the others follow it.
                m_recentFileActions.append(m_actions.value(item.command));
                // Starts at 1 because the placeholder is already number 0. The numbers following
                // kFileMruFirst have to be free, as insert would replace another action stored
                // under the same number.
                for (int i = 1; i < command::kRecentFileCount; ++i) {
                    auto* recent = new QAction(this);
                    recent->setObjectName(QStringLiteral("command%1").arg(command::kFileMruFirst + i));
                    recent->setStatusTip(item.prompt);
                    // Stays hidden until updateRecentFileMenu has a file for it.
                    recent->setVisible(false);
                    menu->addAction(recent);
                    m_actions.insert(command::kFileMruFirst + i, recent);
                    m_recentFileActions.append(recent);
                }
            }
        }
    }
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("Symbolleiste"), this);
    m_toolBar->setObjectName(QStringLiteral("control%1").arg(command::kViewToolBar));
    m_toolBar->setIconSize(QSize(21, 22));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    const QPixmap images(QStringLiteral(":/images/toolbar.png"));
    // Counts pictures, not positions in the command list: separators do not advance it. kFilePrint
    // comes after four buttons and a separator, so it takes picture 4, which starts at x = 84 in
    // the strip.
    int image = 0;
    for (int id : toolBarCommands()) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.value(id);
        action->setIcon(QIcon(images.copy(image * 21, 0, 21, 22)));
        m_toolBar->addAction(action);
        ++image;
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // The handler set in connectCommands does the showing and hiding; here the action only gets
    // its check mark. isHidden tells whether the bar itself was hidden, so the mark stays when the
    // bar is merely out of sight together with its window.
    QAction* toggle = m_actions.value(command::kViewToolBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    // Closing a floating tool bar hides it too; the mark follows.
    connect(m_toolBar, &QToolBar::visibilityChanged, toggle,
            [this, toggle] { toggle->setChecked(!m_toolBar->isHidden()); });
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("control%1").arg(command::kViewStatusBar));
    const std::pair<int, QString> indicators[] = {{command::kIndicatorCaps, QStringLiteral("CAP")},
                                                  {command::kIndicatorNum, QStringLiteral("NUM")},
                                                  {command::kIndicatorScroll, QStringLiteral("SCRL")}};
    for (const auto& [id, text] : indicators) {
        auto* indicator = new QLabel(text, bar);
        indicator->setObjectName(QStringLiteral("control%1").arg(id));
        indicator->setAlignment(Qt::AlignCenter);
        // All panes get the width of the longest text plus a margin, so they are equally wide.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        // Qt cannot read the lock keys' state on every platform, so the panes stay greyed.
        indicator->setEnabled(false);
        bar->addPermanentWidget(indicator);
    }
    // The message pane falls back to its idle text whenever a prompt ends.
    connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& message) {
        if (message.isEmpty())
            bar->showMessage(kIdleText);
    });
    bar->showMessage(kIdleText);

    m_zoomLevel = new QLabel(bar);
    m_zoomLevel->setObjectName(QStringLiteral("zoomLevel"));
    // Index 0 puts the zoom level to the left of the lock key panes.
    bar->insertPermanentWidget(0, m_zoomLevel);
    connect(&m_view->zoom(), &FormZoom::zoomed, this, &CMainFrame::showZoomLevel);
    // Sets the label for the current factor, since the signal reports only later changes.
    showZoomLevel();

    QAction* toggle = m_actions.value(command::kViewStatusBar);
    toggle->setCheckable(true);
    toggle->setChecked(true);
}

void CMainFrame::createChangedOnDiskBar()
{
    m_changedOnDiskBar = new QToolBar(QStringLiteral("Hinweis"), this);
    m_changedOnDiskBar->setObjectName(QStringLiteral("changedOnDiskBar"));
    m_changedOnDiskBar->setMovable(false);
    m_changedOnDiskBar->setFloatable(false);
    // Keeps the notice out of the main window's context menu of tool bars, where the user could
    // otherwise switch it on without a change on disk.
    m_changedOnDiskBar->toggleViewAction()->setVisible(false);
    auto* notice = new QLabel(m_changedOnDiskBar);
    notice->setObjectName(QStringLiteral("changedOnDiskNotice"));
    notice->setContentsMargins(6, 0, 6, 0);
    m_changedOnDiskBar->addWidget(notice);
    QAction* reload = m_changedOnDiskBar->addAction(QStringLiteral("Neu laden"));
    reload->setObjectName(QStringLiteral("reloadChangedFile"));
    QAction* dismiss = m_changedOnDiskBar->addAction(QStringLiteral("Ausblenden"));
    dismiss->setObjectName(QStringLiteral("dismissChangedFile"));
    // Gives the notice a row of its own below the tool bar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_changedOnDiskBar);
    m_changedOnDiskBar->hide();

    connect(m_document, &CZensioDoc::changedOnDisk, this, [this, notice] {
        // The title is put in at the time of the notice, because the bar is made once and serves
        // whichever document is open.
        notice->setText(kChangedOnDiskText.arg(m_document->title()));
        m_changedOnDiskBar->show();
    });
    connect(reload, &QAction::triggered, this, [this] {
        // When reload returns false the notice stays, so the user can try again or dismiss it.
        if (m_document->reload())
            m_changedOnDiskBar->hide();
    });
    connect(dismiss, &QAction::triggered, m_changedOnDiskBar, &QWidget::hide);
    // A file loaded or saved anew is what is on disk.
    connect(m_document, &CZensioDoc::documentReplaced, m_changedOnDiskBar, &QWidget::hide);
    connect(m_document, &CZensioDoc::titleChanged, m_changedOnDiskBar, &QWidget::hide);
}

QPrinter& CMainFrame::printer()
{
    return m_printing->printer();
}

// Connects the handler to the command's action and keeps the connection, so that a later call
// removes exactly that one and leaves other connections of the action alone. A number without an
// action is ignored. For a first handler the lookup yields an empty connection, and disconnecting
// that does nothing.
void CMainFrame::setCommandHandler(int command, std::function<void()> handler)
{
    QAction* target = m_actions.value(command);
    if (target == nullptr)
        return;
    disconnect(m_handlers.value(command));
    m_handlers.insert(command,
                      connect(target, &QAction::triggered, this, [handler = std::move(handler)] { handler(); }));
    // Enables without condition. A command that depends on a state has to set its own enabled
    // state after this call, as connectBestChoice and connectHistory do.
    target->setEnabled(true);
}

void CMainFrame::connectCommands()
{
    setCommandHandler(command::kFileNew, [this] { m_document->fileNew(); });
    setCommandHandler(command::kFileOpen, [this] { m_document->fileOpen(); });
    setCommandHandler(command::kFileSave, [this] { m_document->fileSave(); });
    setCommandHandler(command::kFileSaveAs, [this] { m_document->fileSaveAs(); });
    // Connected directly, because updateRecentFileMenu decides which of these are enabled. The
    // path is read from the action when it is triggered, so the connection stays valid while the
    // list changes.
    for (QAction* recent : m_recentFileActions)
        connect(recent, &QAction::triggered, this,
                [this, recent] { m_document->openRecentFile(recent->data().toString()); });
    setCommandHandler(command::kFilePrint, [this] { m_printing->runPrint(); });
    setCommandHandler(command::kFilePrintPreview, [this] { m_printing->runPreview(); });
    setCommandHandler(command::kFilePrintSetup, [this] { m_printing->runPageSetup(); });
    // Goes through closeEvent, so leaving by the menu asks about unsaved changes just as closing
    // the window does.
    setCommandHandler(command::kAppExit, [this] { close(); });
    // Triggering a checkable action flips its mark by itself. Setting the mark from the bar's real
    // state afterwards keeps the two together, and setChecked does not emit triggered, so the
    // handler is not called again.
    setCommandHandler(command::kViewToolBar, [this] {
        m_toolBar->setHidden(!m_toolBar->isHidden());
        m_actions.value(command::kViewToolBar)->setChecked(!m_toolBar->isHidden());
    });
    setCommandHandler(command::kViewStatusBar, [this] {
        statusBar()->setHidden(!statusBar()->isHidden());
        m_actions.value(command::kViewStatusBar)->setChecked(!statusBar()->isHidden());
    });
    setCommandHandler(command::kReset, [this] { askReset(); });
    setCommandHandler(command::kSetAllToFive, [this] { askSetAllToFive(); });
    setCommandHandler(command::kSimplifiedEntry, [this] { m_simplifiedEntry->run(); });
    setCommandHandler(command::kExamTargets, [this] { m_view->examTargets().showForSheet(); });
    setCommandHandler(command::kZoomIn, [this] { m_view->zoom().zoomIn(); });
    setCommandHandler(command::kZoomOut, [this] { m_view->zoom().zoomOut(); });
    setCommandHandler(command::kZoomToFit, [this] { m_view->zoom().zoomToFit(); });
    setCommandHandler(command::kYearOverview, [this] { yearOverview().chooseFolder(); });
    setCommandHandler(command::kEditPaste, [this] { paste(); });
    connectBestChoice();
    connectHistory();
}

void CMainFrame::connectBestChoice()
{
    BestChoiceCommand& best = m_view->bestChoice();
    QAction* open = m_actions.value(command::kBestChoice);
    setCommandHandler(command::kBestChoice, [&best] { best.run(); });
    // Greyed until the form has courses.
    open->setEnabled(best.available());
    connect(&best, &BestChoiceCommand::availabilityChanged, open, &QAction::setEnabled);
}

void CMainFrame::connectHistory()
{
    QAction* undo = m_actions.value(command::kEditUndo);
    QAction* redo = m_actions.value(command::kEditRedo);
    setCommandHandler(command::kEditUndo, [this] { m_history->undo(); });
    setCommandHandler(command::kEditRedo, [this] { m_history->redo(); });
    // Corrects the enabling done by the two setCommandHandler calls; from then on the signals keep
    // it current.
    undo->setEnabled(m_history->stack().canUndo());
    redo->setEnabled(m_history->stack().canRedo());
    connect(m_history, &SheetHistory::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_history, &SheetHistory::canRedoChanged, redo, &QAction::setEnabled);
    // Single changes are recorded, while a sheet replaced as a whole restarts the history. Qt
    // calls slots in the order of connection, and connectDocument runs later, so record comes
    // before updateModified for the same edit.
    connect(m_view, &CZensioView::edited, m_history, &SheetHistory::record);
    connect(m_view, &CZensioView::evaluated, m_history, &SheetHistory::record);
    connect(m_view, &CZensioView::sheetReplaced, m_history, &SheetHistory::restart);
    connect(m_document, &CZensioDoc::documentReplaced, m_history, &SheetHistory::restart);
}

void CMainFrame::paste()
{
    // False ends the command without a message. A paste that returns true can still have problems
    // to report, which is why they are asked for separately.
    if (!m_paste->paste(QGuiApplication::clipboard()->text()))
        return;
    const QString problems = m_paste->problems();
    if (!problems.isEmpty())
        showMessageBox(this, problems, QStringLiteral("Einfügen"), MessageIcon::Warning);
}

void CMainFrame::showZoomLevel()
{
    // Rounded before the comparison, so the label cannot show "Zoom 100 %": a factor of 0.996
    // counts as 100 and hides it, 1.1 shows 110.
    const int percent = qRound(m_view->zoom().factor() * 100);
    m_zoomLevel->setText(QStringLiteral("Zoom %1 %").arg(percent));
    m_zoomLevel->setVisible(percent != 100);
}

void CMainFrame::connectDocument()
{
    connect(m_document, &CZensioDoc::titleChanged, this, &CMainFrame::updateTitle);
    connect(m_document, &CZensioDoc::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document, &CZensioDoc::recentFilesChanged, this, &CMainFrame::updateRecentFileMenu);
    connect(m_document, &CZensioDoc::documentReplaced, this, &CMainFrame::fitToForm);
    connect(m_view, &CZensioView::evaluated, m_document, &CZensioDoc::updateModified);
    connect(m_view, &CZensioView::edited, m_document, &CZensioDoc::updateModified);
    // Clearing the message emits an empty messageChanged, which brings the idle text back through
    // the handler in createStatusBar.
    connect(m_view, &CZensioView::explanationChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    });
    // Fills title and menu for the state at start, for which no signal has arrived here.
    updateTitle();
    updateRecentFileMenu();
}

void CMainFrame::updateTitle()
{
    // Qt shows the modified mark in place of [*]; without it setWindowModified would have nowhere
    // to put the mark.
    setWindowTitle(m_document->title() + QStringLiteral("[*] - Zensio"));
}

// Spreads the file list over the fixed set of actions. Actions beyond the list are hidden, except
// the first, which stays as a greyed placeholder so that the menu section is not empty.
void CMainFrame::updateRecentFileMenu()
{
    const QStringList files = m_document->recentFiles().files();
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* recent = m_recentFileActions[i];
        if (i < files.size()) {
            // The name tells the files apart; the folder, often long, shows as the tip.
            const QFileInfo file(files[i]);
            QString shown = file.fileName();
            // A single & would be taken as the mark of a shortcut letter; a file named A&B needs
            // A&&B to be shown as it is.
            shown.replace(QLatin1Char('&'), QLatin1String("&&"));
            // The number is inserted first and the name last, so a %1 or %2 within a file name is
            // not replaced.
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            recent->setToolTip(QDir::toNativeSeparators(file.absolutePath()));
            // The full path, which the handler in connectCommands passes to openRecentFile.
            recent->setData(files[i]);
            recent->setEnabled(true);
            recent->setVisible(true);
        } else if (i == 0) {
            recent->setText(QStringLiteral("Letzte Datei"));
            recent->setToolTip(QString());
            recent->setData(QString());
            recent->setEnabled(false);
            recent->setVisible(true);
        } else {
            recent->setVisible(false);
        }
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When maybeSave returns false the window stays open and the file is not released; releaseFile
    // is called only once closing is certain.
    if (m_document->maybeSave()) {
        m_document->releaseFile();
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts as soon as one URL is a local file. dropEvent applies the same test, so what is
    // accepted here finds a file there.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Opens the first local file and leaves the rest: a web address followed by two files opens
    // the first of the two.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            m_document->openDroppedFile(url.toLocalFile());
            return;
        }
    }
}

void CMainFrame::askReset()
{
    if (askQuestion(this, kResetQuestion))
        m_view->reset();
}

void CMainFrame::askSetAllToFive()
{
    if (askQuestion(this, kSetAllToFiveQuestion))
        m_view->setAllPoints(kAllPoints);
    // Runs after either answer, so the controls are filled from the sheet even when the question
    // is declined.
    m_view->exchange(CZensioView::Direction::ToControls);
}

YearOverviewWindow& CMainFrame::yearOverview()
{
    // Made once and then reused. The main window is its parent and deletes it, and it shares the
    // printer of the print commands.
    if (m_yearOverview == nullptr)
        m_yearOverview = new YearOverviewWindow(*m_document, printer(), this);
    return *m_yearOverview;
}

// Takes the size hint as the wanted size, brings a window that stands outside the work area back
// to its corner, and then cuts the size to the room left from there. The move has to come first,
// because fitted is given the frame's new position.
void CMainFrame::fitToForm()
{
    // A window the user has maximised keeps its size.
    if (isMaximized() || isFullScreen())
        return;
    QSize size = sizeHint();
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(pos()))
            move(available.topLeft() + kOffset);
        // The window stays where it stands and gives up what would reach beyond the work area.
        const ScreenFit fit = ScreenFit::of(*this, *screen);
        const QSize wanted = size;
        size = fit.fitted(frameGeometry().topLeft(), wanted).size();
        // A form cut below scrolls; its scroll bar takes room beside it rather than from it.
        if (size.height() < wanted.height())
            size = fit.fitted(frameGeometry().topLeft(),
                              wanted + QSize(m_view->verticalScrollBar()->sizeHint().width(), 0))
                       .size();
    }
    resize(size);
}
