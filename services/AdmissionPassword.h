#pragma once

#include <QByteArray>
#include <QString>

class Settings;

// The password behind which the exam admission is recorded. Only a salted PBKDF2 record of it
// is ever stored; the record delivered with the program accepts the school's initial password.
class AdmissionPassword
{
public:
    explicit AdmissionPassword(Settings& settings);

    bool matches(const QString& candidate) const;
    // False while the delivered password is in force, because the school has set none of its own.
    bool isSetBySchool() const;
    // Stores a new record with a fresh salt; an empty password is refused.
    bool change(const QString& newPassword);

    // Empty when the key cannot be derived.
    static QString makeRecord(const QString& password, const QByteArray& salt, int iterations);
    static bool recordMatches(const QString& record, const QString& candidate);

    // While on, change() writes records of a few rounds, which tests make and check in no time;
    // the program itself never turns it on. Stored records are checked with the rounds they carry.
    static void setCheapRecordsForTests(bool cheap);

private:
    Settings& m_settings;
};
