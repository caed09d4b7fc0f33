#include "ui/Pruefungsfachwaehlen.h"

#include "core/KurswahlPruefen.h"
#include "core/SubjectCodes.h"
#include "services/ExternalDocuments.h"
#include "ui/MandatoryBoxOverlay.h"
#include "ui/SelectionControls.h"
#include "ui/ServiceMessageBox.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/MessageBoxService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace selection;

namespace
{

void untick(QAbstractButton* button)
{
    QButtonGroup* group = button->group();
    if (group != nullptr)
        group->setExclusive(false);
    button->setChecked(false);
    if (group != nullptr)
        group->setExclusive(true);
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
        connect(list, &DropDownList::activated, this, [this, list] { onListActivated(list); });
    }
    const auto onClick = [this](int id, auto handler) {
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
    if (visible && !isVisible())
        runOpeningSteps();
    if (!visible) {
        m_refreshTimer.stop();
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
    case ArtPf5::None:
        break;
    }

    if (m_wahl.religion)
        control(kEthik)->setEnabled(false);
    if (m_wahl.ethik)
        control(kReligion)->setEnabled(false);
    if (m_wahl.franzBelegt)
        control(kFranzFreiwillig)->setEnabled(true);
    m_exchange.showOfferedSubjects(m_wahl);

    m_letzterLk1 = isAmong(m_wahl.lk1, kGeneralLkCodes) ? m_wahl.lk1 : std::string();
    m_letzterLk2 = isAmong(m_wahl.lk2, kTechnicalLkCodes) ? m_wahl.lk2 : std::string();

    const QRect frame = countFrame();
    m_geometry = BoxGeometry::fromFrame(frame.width(), frame.height());

    m_refreshTimer.start();
    writeControls();
}

void Pruefungsfachwaehlen::refresh()
{
    if (isChosen(m_wahl.lk1))
        m_pflicht = PflichtHalbjahreZaehlen(m_wahl);
    if (!m_refreshPending)
        return;
    control<QLabel>(kCountLabel)->setText(QString::number(m_pflicht.pflichtAnzahl));
    writeControls();
    update(countFrame());
    m_refreshPending = false;
}

void Pruefungsfachwaehlen::accept()
{
    for (int id : kAllLists)
        m_exchange.list(id)->update();
    readControls();
    const KurswahlCheck check = KurswahlPruefen(m_wahl, PflichtHalbjahreZaehlen(m_wahl).pflichtAnzahl);
    if (!check.accepted()) {
        showMessageBox(this, QString::fromStdString(check.shownMessage()), QStringLiteral("FEHLER"),
                       MessageIcon::Error);
        return;
    }
    for (const std::string& notice : check.notices)
        showMessageBox(this, QString::fromStdString(notice), QStringLiteral("ACHTUNG!!"), MessageIcon::Information);
    readControls();
    TemplateDialog::accept();
}

void Pruefungsfachwaehlen::onListOpened(DropDownList* list)
{
    m_openList = list;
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

void Pruefungsfachwaehlen::onListDone(DropDownList* list)
{
    if (list == m_exchange.list(kLk1List))
        onLk1Chosen();
    else if (list == m_exchange.list(kLk2List))
        onLk2Chosen();
    else
        onExamSubjectChosen(list == m_exchange.list(kPf3List)   ? kPf3List
                            : list == m_exchange.list(kPf4List) ? kPf4List
                                                                : kPf5List);
}

void Pruefungsfachwaehlen::onLk1Chosen()
{
    readControls();
    focusThroughExamLists();
    if (m_wahl.lk1 != m_letzterLk1)
        m_exchange.showOfferedSubjects(m_wahl);
    m_letzterLk1 = m_wahl.lk1;
    m_refreshPending = true;
    restartRefresh();
}

void Pruefungsfachwaehlen::onLk2Chosen()
{
    readControls();
    if (m_wahl.lk2 != m_letzterLk2)
        m_exchange.showOfferedSubjects(m_wahl);
    m_exchange.list(kPf5List)->setFocus();
    m_letzterLk2 = m_wahl.lk2;
    m_refreshPending = true;
    restartRefresh();
}

void Pruefungsfachwaehlen::onExamSubjectChosen(int listId)
{
    readControls();
    std::string* fields[] = {&m_wahl.pf3, &m_wahl.pf4, &m_wahl.pf5};
    const auto chosen = static_cast<std::size_t>(listId - kPf3List);
    for (std::size_t other = 0; other < 3; ++other) {
        if (other != chosen && *fields[other] == *fields[chosen])
            fields[other]->clear();
    }
    writeControls();
    m_refreshPending = true;
    restartRefresh();
}

void Pruefungsfachwaehlen::onArtPf5(ArtPf5 kind)
{
    m_wahl.artPf5 = kind;
    m_exchange.showOfferedSubjects(m_wahl);
    if (kind != ArtPf5::BLL)
        m_exchange.list(kPf5List)->setFocus();
    m_refreshPending = true;
}

void Pruefungsfachwaehlen::onPhysik(bool physik)
{
    m_wahl.physik = physik;
    m_exchange.showOfferedSubjects(m_wahl);
    m_refreshPending = true;
}

void Pruefungsfachwaehlen::onReligion()
{
    readControls();
    setDenomination(m_wahl.religion, kEthik, m_wahl.ethik);
}

void Pruefungsfachwaehlen::onEthik()
{
    readControls();
    setDenomination(m_wahl.ethik, kReligion, m_wahl.religion);
}

// Religion and ethics exclude each other: taking one clears and locks the other.
void Pruefungsfachwaehlen::setDenomination(bool taken, int otherId, bool& other)
{
    control(otherId)->setEnabled(!taken);
    if (taken)
        other = false;
    m_exchange.showOfferedSubjects(m_wahl);
    focusThroughExamLists();
    writeControls();
    m_refreshPending = true;
}

void Pruefungsfachwaehlen::onFranzBelegt()
{
    readControls();
    control(kFranzFreiwillig)->setEnabled(m_wahl.franzBelegt);
    if (!m_wahl.franzBelegt)
        m_wahl.franzFreiwillig = false;
    m_exchange.showOfferedSubjects(m_wahl);
    focusThroughExamLists();
    writeControls();
    m_refreshPending = true;
}

void Pruefungsfachwaehlen::onFranzFreiwillig()
{
    readControls();
    focusThroughExamLists();
    writeControls();
    m_refreshPending = true;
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

void Pruefungsfachwaehlen::focusThroughExamLists()
{
    for (int id : kExamLists)
        m_exchange.list(id)->setFocus();
}

void Pruefungsfachwaehlen::restartRefresh()
{
    m_refreshTimer.start();
}
