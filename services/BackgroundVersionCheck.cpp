/*
 * Starts the version check and keeps its answer in m_current, which is empty until the reply
 * arrives.
 */
#include "services/BackgroundVersionCheck.h"

#include <QPointer>

#include <utility>

BackgroundVersionCheck::BackgroundVersionCheck(VersionCheck check, QObject* parent)
    : QObject(parent), m_check(std::move(check))
{
}

void BackgroundVersionCheck::start()
{
    m_current.reset();
    m_check.start(m_manager, [self = QPointer<BackgroundVersionCheck>(this)](bool current) {
        // The QPointer turns null when the object is destroyed, so a late answer touches nothing.
        if (self == nullptr)
            return;
        self->m_current = current;
        emit self->answered();
    });
}

std::optional<ServiceMessage> BackgroundVersionCheck::updateMessageIfOutdated() const
{
    if (m_current.value_or(true))
        return std::nullopt;
    return m_check.updateMessage();
}
