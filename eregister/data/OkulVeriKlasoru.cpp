/*
 * Finds or creates the school databases and opens them. Each opener passes a relative path and a
 * template name to VeritabaniHazirla, and ac opens the path that comes back, turning an empty path
 * or a db::Error into nullopt. Year and school code are checked before the path is built, so a
 * rejected value never makes a folder.
 */
#include "eregister/data/OkulVeriKlasoru.h"

#include "core/SemaOlusturucu.h"
#include "platform/db/DbError.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace eregister {

namespace {

std::optional<db::Database> ac(const QString& yol)
{
    if (yol.isEmpty()) return std::nullopt;
    try {
        return db::Database::open(yol);
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

}  // namespace

QString AracKlasoru(const QStringList& argumanlar, const QProcessEnvironment& ortam)
{
    return sys::DataRoot::chooseToolFolder(argumanlar, ortam);
}

bool DersYiliGecerli(const QString& dersYili)
{
    static const QRegularExpression bicim(QStringLiteral("^(\\d{4})-(\\d{4})$"));
    const QRegularExpressionMatch m = bicim.match(dersYili);
    // "2023-2024" passes because 2023 + 1 is 2024; "2023-2025" has the right shape but is refused
    // here.
    return m.hasMatch() && m.captured(2).toInt() == m.captured(1).toInt() + 1;
}

QString VeritabaniHazirla(const QString& kok, const QString& goreliYol, const QString& sablonAdi)
{
    const QString hedef = sys::resolvePath(kok + u'/' + goreliYol);
    if (QFileInfo(hedef).isFile()) return hedef;
    const QString klasor = sys::makeFolder(QFileInfo(hedef).path());
    if (klasor.isEmpty() || !core::sema::OkulProgramiSablonlariniYaz(kok)) return {};
    // Resolved only after the templates have been written, so that one just created is found too.
    const QString sablon = sys::resolvePath(kok + u'/' + sablonAdi);
    const QString yeni = klasor + u'/' + QFileInfo(hedef).fileName();
    // Copied under a name of its own, then given the real one unless another
    // process has made the file meanwhile (its file then stands).
    const QString gecici = sys::createOwnerOnlyTempFile(yeni);
    if (gecici.isEmpty()) return {};
    const bool kopyalandi = sys::copyFileContent(sablon, gecici) && sys::renameNoReplace(gecici, yeni);
    // Clears the temporary file when the copy or the rename failed; after a successful rename
    // nothing is left under this name.
    QFile::remove(gecici);
    // A failed rename still counts as success when the file is there by now.
    if (!kopyalandi && !QFileInfo(yeni).isFile()) return {};
    return yeni;
}

std::optional<db::Database> StartupAc(const QString& kok)
{
    return ac(VeritabaniHazirla(kok, QStringLiteral("Startup.mdb"), QStringLiteral("Startup.mdx")));
}

std::optional<db::Database> OgrenciVeritabaniAc(const QString& kok, const QString& dersYili)
{
    if (!DersYiliGecerli(dersYili)) return std::nullopt;
    return ac(VeritabaniHazirla(kok, QStringLiteral("1/") + dersYili + QStringLiteral("/Ogrenci.Mdb"),
                                QStringLiteral("Ogrenci.mdb")));
}

std::optional<db::Database> VtlVeritabaniAc(const QString& kok, bool okulVar)
{
    if (!okulVar) return std::nullopt;
    return ac(VeritabaniHazirla(kok, QStringLiteral("1/Vtl.mdb"), QStringLiteral("Vtl.mdx")));
}

std::optional<db::Database> TelnotuAc(const QString& kok, const QString& okulKodu, const QString& dersYili,
                                      bool okulVeYilVar)
{
    // The code becomes a folder name, so it must be digits only, at least one: "123456" with year
    // "2023-2024" gives 123456/2023-2024/Telnotu.Mdb.
    static const QRegularExpression kod(QStringLiteral("^\\d+$"));
    if (!okulVeYilVar || !DersYiliGecerli(dersYili) || !kod.match(okulKodu).hasMatch()) return std::nullopt;
    return ac(VeritabaniHazirla(kok, okulKodu + u'/' + dersYili + QStringLiteral("/Telnotu.Mdb"),
                                QStringLiteral("Telnotu.mdx")));
}

}  // namespace eregister
