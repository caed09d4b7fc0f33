/*
 * Runs the course selection as a loop between the controls, the choice in m_wahl and the rules. A
 * user's action is read into m_wahl or passed to a rule function, which may adjust the choice and
 * yields the subjects the lists offer. The handler then marks a refresh as pending and updates the
 * guidance at once, while the count and its boxes follow on the next timer tick. Showing the
 * dialog rebuilds the controls from the template and writes the kept choice into them before the
 * timer starts. An open popup stops the timer until its list has been handled.
 */
#include "ui/Pruefungsfachwaehlen.h"

#include "core/KurswahlGuidanceTexts.h"
#include "core/KurswahlPruefen.h"
#include "services/ExternalDocuments.h"
#include "ui/MandatoryBoxOverlay.h"
#include "ui/SelectionControls.h"
#include "ui/ServiceMessageBox.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/GreyedLook.h"
#include "uikit/MessageBoxService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <utility>

using namespace selection;

namespace
{

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
// moment of the change. Without that, a radio button from the last opening would stay set.
void untick(QAbstractButton* button)
{
    QButtonGroup* group = button->group();
    if (group != nullptr)
        group->setExclusive(false);
    button->setChecked(false);
    if (group != nullptr)
        group->setExclusive(true);
}

// The refusal a control is greyed with; none where a valid combination follows its choice or the
// control cannot be chosen.
QString refusalOf(const std::optional<CompletionOutlook>& outlook)
{
    if (!outlook || outlook->possible())
        return {};
    return QString::fromStdString(refusalText(*outlook));
}

void showEntryOutlooks(DropDownList* list, const std::vector<EntryOutlook>& outlooks)
{
    for (int i = 0; i < list->count(); ++i) {
        const std::string code = list->itemText(i).toStdString();
        const auto found = std::find_if(outlooks.begin(), outlooks.end(),
                                        [&code](const EntryOutlook& entry) { return entry.code == code; });
        // Entries are matched by their text, not their position. An entry without an outlook gets
        // an empty refusal, which also replaces one set earlier.
        list->setEntryGreyed(i, found == outlooks.end() ? QString() : refusalOf(found->outlook));
    }
}

} // namespace

Pruefungsfachwaehlen::Pruefungsfachwaehlen(QWidget* parent)
    : TemplateDialog(kTemplateId, parent), m_template(DialogTemplateParser::load(kTemplateId)), m_exchange(*this)
{
    m_refreshTimer.setObjectName(QStringLiteral("timer%1").arg(kRefreshTimerId));
    m_refreshTimer.setInterval(kRefreshPeriodMs);
    // The boxes are drawn only while the first LK is chosen.
    new MandatoryBoxOverlay(control(kCountFrame), [this]() -> std::optional<MandatoryBoxLayout> {
        if (!isChosen(m_wahl.lk1))
            return std::nullopt;
        return boxLayout();
    });
    connectControls();
}

void Pruefungsfachwaehlen::connectControls()
{
    connect(&m_refreshTimer, &QTimer::timeout, this, &Pruefungsfachwaehlen::refresh);
    for (int id : kAllLists) {
        DropDownList* list = m_exchange.list(id);
        connect(list, &DropDownList::listOpened, this, [this, list] { onListOpened(list); });
        // The popup closes before the list takes the entry picked in it.
        connect(
            list, &DropDownList::listClosed, this, [this, list] { onListClosed(list); }, Qt::QueuedConnection);
        // This connection is direct while listClosed is queued, so for a pick in a popup
        // m_openList is still set when onListActivated() runs. It leaves the pick to
        // onListClosed(), and the choice is handled once.
        connect(list, &DropDownList::activated, this, [this, list] { onListActivated(list); });
    }
    const auto onClick = [this](int id, auto handler) {
        // clicked() comes from the user's clicks, not from setChecked(), so writing the choice
        // into the buttons does not run these handlers.
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    onClick(kMuendlich, [this] { onArtPf5(ArtPf5::Muendlich); });
    onClick(kPraesentation, [this] { onArtPf5(ArtPf5::Praesentation); });
    onClick(kBesondereLernleistung, [this] { onArtPf5(ArtPf5::BLL); });
    onClick(kPhysik, [this] { onPhysik(true); });
    onClick(kBiologie, [this] { onPhysik(false); });
    onClick(kReligion, [this] { onReligion(); });
    onClick(kEthik, [this] { onEthik(); });
    onClick(kFranzBelegt, [this] { onFranzBelegt(); });
    onClick(kFranzFreiwillig, [this] { onFranzFreiwillig(); });
    onClick(kInfoButton, [this] { onInfo(); });
}

// Uses the count of the last refresh and the geometry taken at the last opening; it counts nothing
// itself, so the overlay can call it on every repaint.
MandatoryBoxLayout Pruefungsfachwaehlen::boxLayout() const
{
    const QRect frame = countFrame();
    return layoutMandatoryBoxes(m_pflicht, m_wahl.lk1, m_geometry, frame.left(), frame.top());
}

QRect Pruefungsfachwaehlen::countFrame() const
{
    return control(kCountFrame)->geometry();
}

void Pruefungsfachwaehlen::setVisible(bool visible)
{
    // The opening steps run only on the change from hidden to visible. Showing a dialog that is
    // already visible must not reset its controls.
    if (visible && !isVisible())
        runOpeningSteps();
    if (!visible) {
        m_refreshTimer.stop();
        // A queued listClosed may still arrive after hiding. With no open list recorded,
        // onListClosed() ignores it, and the timer is not started again behind a hidden dialog.
        m_openList = nullptr;
    }
    TemplateDialog::setVisible(visible);
}

// Every opening starts from the controls as the template makes them, so nothing of an earlier
// opening shows through.
void Pruefungsfachwaehlen::restoreTemplateControls()
{
    for (const ControlSpec& item : m_template.controls) {
        if (item.id == -1)
            continue;
        QWidget* widget = control(item.id);
        widget->setHidden(item.has(Hidden));
        widget->setEnabled(!item.has(Disabled));
        if (auto* list = qobject_cast<DropDownList*>(widget)) {
            list->clear();
            for (const QString& entry : item.entries())
                list->addEntry(entry);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
            untick(button);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(item.text);
        }
    }
}

void Pruefungsfachwaehlen::runOpeningSteps()
{
    restoreTemplateControls();
    m_openList = nullptr;

    if (m_opensOnSheet && !m_wahl.lk1.empty())
        m_refreshPending = true;
    m_opensOnSheet = false;
    writeControls();

    // restoreTemplateControls() has unticked every checkable button that has an id, so the fixed
    // ticks are set again at each opening.
    for (int id : {kPoWiQ3, kPoWiQ4}) {
        auto* box = control<QCheckBox>(id);
        box->setChecked(true);
        box->setEnabled(false);
        box->setVisible(false);
    }
    auto* deutschLit = control<QCheckBox>(kDeutschLit);
    deutschLit->setChecked(true);
    deutschLit->setEnabled(false);

    control<QRadioButton>(m_wahl.physik ? kPhysik : kBiologie)->setChecked(true);
    // setChecked() sends no click, so the handler is called by hand to bring the offer in line. It
    // also leaves a refresh pending, so the first tick writes the count.
    onPhysik(m_wahl.physik);

    switch (m_wahl.artPf5) {
    case ArtPf5::BLL:
        control<QRadioButton>(kBesondereLernleistung)->setChecked(true);
        break;
    case ArtPf5::Muendlich:
        control<QRadioButton>(kMuendlich)->setChecked(true);
        break;
    case ArtPf5::Praesentation:
        control<QRadioButton>(kPraesentation)->setChecked(true);
        break;
    // No button is ticked here; all three stay as restoreTemplateControls() left them.
    case ArtPf5::None:
        break;
    }

    m_exchange.showLocks(m_wahl);
    m_exchange.showOffer(withdrawUnoffered(m_wahl));
    // Taken after withdrawUnoffered() has had its turn at the choice, so that followLk1() and
    // followLk2() later start from the LKs that are really kept.
    m_followed = followedLks(m_wahl);

    const QRect frame = countFrame();
    m_geometry = BoxGeometry::fromFrame(frame.width(), frame.height());

    m_refreshTimer.start();
    // The offer shown above may have changed the lists' entries, so the choice is written into
    // them a second time.
    writeControls();
    showGuidance();
}

void Pruefungsfachwaehlen::refresh()
{
    // The count is renewed on every tick, but label, controls and boxes are touched only when a
    // change is pending.
    if (isChosen(m_wahl.lk1))
        m_pflicht = PflichtHalbjahreZaehlen(m_wahl);
    if (!m_refreshPending)
        return;
    control<QLabel>(kCountLabel)->setText(QString::number(m_pflicht.pflichtAnzahl));
    writeControls();
    showGuidance();
    // Updating this part of the dialog also repaints the overlay lying on it, which then fetches
    // the layout of the new count.
    update(countFrame());
    m_refreshPending = false;
}

void Pruefungsfachwaehlen::accept()
{
    for (int id : kAllLists)
        m_exchange.list(id)->update();
    readControls();
    // Counted afresh from the controls just read: m_pflicht may be a whole timer period old and
    // miss the last choice.
    const KurswahlCheck check = KurswahlPruefen(m_wahl, PflichtHalbjahreZaehlen(m_wahl).pflichtAnzahl);
    if (!check.accepted()) {
        showMessageBox(this, QString::fromStdString(check.shownMessage()), QStringLiteral("FEHLER"),
                       MessageIcon::Error);
        return;
    }
    // Notices do not hold the dialog back; only a failed check returns before the closing call.
    for (const std::string& notice : check.notices)
        showMessageBox(this, QString::fromStdString(notice), QStringLiteral("ACHTUNG!!"), MessageIcon::Information);
    readControls();
    TemplateDialog::accept();
}

void Pruefungsfachwaehlen::onListOpened(DropDownList* list)
{
    m_openList = list;
    // A tick would write the controls while the user is picking. Each path out of onListDone()
    // starts the timer again, even when the popup closes without a new choice.
    m_refreshTimer.stop();
}

void Pruefungsfachwaehlen::onListClosed(DropDownList* list)
{
    if (m_openList != list)
        return;
    m_openList = nullptr;
    onListDone(list);
}

// A choice made with the keys while the list stays closed is taken as if the list had closed.
void Pruefungsfachwaehlen::onListActivated(DropDownList* list)
{
    if (m_openList == list || !isVisible())
        return;
    onListDone(list);
}

// Any list other than the first four is taken as the PF5 list, so a further list would need its
// own branch here.
void Pruefungsfachwaehlen::onListDone(DropDownList* list)
{
    if (list == m_exchange.list(kLk1List))
        onLk1Chosen();
    else if (list == m_exchange.list(kLk2List))
        onLk2Chosen();
    else
        onExamSubjectChosen(list == m_exchange.list(kPf3List)   ? ExamList::Pf3
                            : list == m_exchange.list(kPf4List) ? ExamList::Pf4
                                                                : ExamList::Pf5);
}

void Pruefungsfachwaehlen::onLk1Chosen()
{
    readControls();
    focusThroughExamLists();
    // An empty result means the offer already shown stays as it is.
    if (const auto offered = followLk1(m_wahl, m_followed))
        m_exchange.showOffer(*offered);
    choiceChanged();
    restartRefresh();
}

void Pruefungsfachwaehlen::onLk2Chosen()
{
    readControls();
    if (const auto offered = followLk2(m_wahl, m_followed))
        m_exchange.showOffer(*offered);
    m_exchange.list(kPf5List)->setFocus();
    choiceChanged();
    restartRefresh();
}

void Pruefungsfachwaehlen::onExamSubjectChosen(ExamList list)
{
    readControls();
    keepExamSubjectOnce(m_wahl, list);
    // keepExamSubjectOnce() may alter the choice to keep a subject from standing twice, so the
    // lists are written back at once.
    writeControls();
    choiceChanged();
    restartRefresh();
}

void Pruefungsfachwaehlen::onArtPf5(ArtPf5 kind)
{
    // The kind comes from the clicked button, so the controls are not read first. The running
    // timer is left alone and its next tick picks up the change.
    m_exchange.showOffer(setArtPf5(m_wahl, kind));
    if (kind != ArtPf5::BLL)
        m_exchange.list(kPf5List)->setFocus();
    choiceChanged();
}

void Pruefungsfachwaehlen::onPhysik(bool physik)
{
    m_exchange.showOffer(setPhysik(m_wahl, physik));
    choiceChanged();
}

void Pruefungsfachwaehlen::onReligion()
{
    readControls();
    // The new tick is read into m_wahl first and then passed on as the value to apply; the Ethik
    // and Franz handlers work the same way.
    showFurtherCourses(setReligion(m_wahl, m_wahl.religion));
}

void Pruefungsfachwaehlen::onEthik()
{
    readControls();
    showFurtherCourses(setEthik(m_wahl, m_wahl.ethik));
}

void Pruefungsfachwaehlen::onFranzBelegt()
{
    readControls();
    showFurtherCourses(setFranzBelegt(m_wahl, m_wahl.franzBelegt));
}

// A ticked or unticked further course may lock another box and changes the exam lists.
void Pruefungsfachwaehlen::showFurtherCourses(const OfferedSubjects& offered)
{
    m_exchange.showLocks(m_wahl);
    m_exchange.showOffer(offered);
    focusThroughExamLists();
    writeControls();
    choiceChanged();
}

// Unlike the other further courses, this box brings no new locks or offer; only the choice and its
// guidance change.
void Pruefungsfachwaehlen::onFranzFreiwillig()
{
    readControls();
    focusThroughExamLists();
    writeControls();
    choiceChanged();
}

// Guidance follows at once, while the count, its label and the boxes wait for the next tick.
void Pruefungsfachwaehlen::choiceChanged()
{
    m_refreshPending = true;
    showGuidance();
}

void Pruefungsfachwaehlen::showGuidance()
{
    // Before the first call m_guidedWahl is empty, which differs from any choice, so the guidance
    // is worked out then too.
    if (m_guidedWahl != m_wahl) {
        m_guidance = guideKurswahl(m_wahl);
        m_guidedWahl = m_wahl;
    }
    // The lists change their entries with the offer, so every entry is shown anew each time.
    const std::pair<int, const std::vector<EntryOutlook>*> lists[] = {{kLk1List, &m_guidance.lk1},
                                                                      {kLk2List, &m_guidance.lk2},
                                                                      {kPf3List, &m_guidance.pf3},
                                                                      {kPf4List, &m_guidance.pf4},
                                                                      {kPf5List, &m_guidance.pf5}};
    for (const auto& [id, outlooks] : lists)
        showEntryOutlooks(m_exchange.list(id), *outlooks);
    const std::pair<int, std::optional<CompletionOutlook>> buttons[] = {{kReligion, m_guidance.religion},
                                                                        {kEthik, m_guidance.ethik},
                                                                        {kFranzBelegt, m_guidance.franzBelegt},
                                                                        {kFranzFreiwillig, m_guidance.franzFreiwillig},
                                                                        {kPhysik, m_guidance.physik},
                                                                        {kBiologie, m_guidance.biologie},
                                                                        {kMuendlich, m_guidance.muendlich},
                                                                        {kPraesentation, m_guidance.praesentation},
                                                                        {kBesondereLernleistung, m_guidance.bll}};
    for (const auto& [id, outlook] : buttons)
        showGreyed(control(id), refusalOf(outlook));

    // The refusal runs on in the line and wraps where the label ends.
    QString text = QString::fromStdString(outlookLine(m_guidance.choice)).replace(u'\n', u' ');
    // The appended line break comes after the replacement above, so it survives and the open
    // fields get a line of their own.
    if (const std::string open = stillToChooseLine(m_guidance); !open.empty())
        text += u'\n' + QString::fromStdString(open);
    control<QLabel>(kGuidanceLabel)->setText(text);
}

void Pruefungsfachwaehlen::onInfo()
{
    if (const auto missing = ExternalDocuments::open(ExternalDocuments::Document::InfoPflichtHalbjahre))
        showServiceMessage(this, *missing);
}

void Pruefungsfachwaehlen::readControls()
{
    m_exchange.fromControls(m_wahl);
}

void Pruefungsfachwaehlen::writeControls()
{
    m_exchange.toControls(m_wahl);
}

// Each list gains and loses the focus in turn, and the last one in kExamLists keeps it.
void Pruefungsfachwaehlen::focusThroughExamLists()
{
    for (int id : kExamLists)
        m_exchange.list(id)->setFocus();
}

void Pruefungsfachwaehlen::restartRefresh()
{
    // Starting a running timer begins its period anew: a choice made 700 ms into a period is
    // refreshed 750 ms later, not after 50.
    m_refreshTimer.start();
}
