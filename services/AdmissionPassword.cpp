/*
 * Turns a password into a text record that can be stored, and checks candidates against such a
 * record. change() draws a random salt, makeRecord() derives a key from password, salt and rounds
 * and joins the four fields with '$', and the result goes into the settings. matches() reads the
 * record back, and recordMatches() repeats the derivation with the stored salt and rounds and
 * compares the two keys. The password itself is never written.
 */
#include "services/AdmissionPassword.h"

#include "services/Settings.h"

#include <QRandomGenerator>
#include <QStringList>

#include <limits>
#include <openssl/evp.h>
#include <optional>

namespace
{

const QString kScheme = QStringLiteral("pbkdf2-sha256");
// Records written earlier carry fewer rounds; each record is checked with the count it carries.
constexpr int kIterations = 600000;
// Has to be a multiple of 4, because change() fills the salt as 32-bit words: 16 / 4 is 4 words,
// while 18 / 4 would also be 4 and leave two bytes unset.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Must not fall below kIterations, or recordMatches() would refuse the records that change()
// writes; it also bounds the work a damaged count can cause.
constexpr int kMaxIterations = 10000000;
constexpr int kTestIterations = 3;
bool cheapRecordsForTests = false;

// OpenSSL rather than QPasswordDigestor, which sets up a new HMAC for every round and takes
// seconds where this takes a fraction of one.
std::optional<QByteArray> derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    constexpr qsizetype kMaxLength = std::numeric_limits<int>::max();
    if (utf8.size() > kMaxLength || salt.size() > kMaxLength)
        return std::nullopt;
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char*>(key.data())) != 1)
        return std::nullopt;
    return key;
}

// Compares without an early exit, so the time taken tells nothing about where keys differ.
bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes: 0x41 against 0x43 adds 0x02, which no later byte
    // can clear.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

AdmissionPassword::AdmissionPassword(Settings& settings) : m_settings(settings) {}

bool AdmissionPassword::matches(const QString& candidate) const
{
    return recordMatches(m_settings.value(Settings::Key::AdmissionPasswordRecord).toString(), candidate);
}

bool AdmissionPassword::isSetBySchool() const
{
    return m_settings.isStored(Settings::Key::AdmissionPasswordRecord);
}

bool AdmissionPassword::change(const QString& newPassword)
{
    if (newPassword.isEmpty())
        return false;
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QString record = makeRecord(newPassword, salt, cheapRecordsForTests ? kTestIterations : kIterations);
    if (record.isEmpty())
        return false;
    m_settings.setValue(Settings::Key::AdmissionPasswordRecord, record);
    return true;
}

QString AdmissionPassword::makeRecord(const QString& password, const QByteArray& salt, int iterations)
{
    const std::optional<QByteArray> key = derive(password, salt, iterations);
    if (!key)
        return {};
    // Base64 has no '$', so split() in recordMatches() finds exactly these four fields.
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key->toBase64())}
        .join(QLatin1Char('$'));
}

bool AdmissionPassword::recordMatches(const QString& record, const QString& candidate)
{
    const QStringList parts = record.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    // fromBase64() skips invalid characters instead of failing, so the checks below have to catch
    // a field that came out empty or too short.
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != kKeyBytes)
        return false;
    const std::optional<QByteArray> key = derive(candidate, salt, iterations);
    return key && equalInConstantTime(*key, expected);
}

void AdmissionPassword::setCheapRecordsForTests(bool cheap)
{
    cheapRecordsForTests = cheap;
}
