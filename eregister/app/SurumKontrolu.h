#pragma once
// The version check at start: the published version on the update service
// against the tool's own, and the updater started when the user agrees.

#include "platform/http/HttpClient.h"

#include <QString>

namespace eregister {

// The tool's own version for the comparison: major "." minor ".0." revision.
QString KendiSurumMetni();

// True when `yayimlanan` ("major.minor.x.revision") is newer than `kendi`:
// major decides, then minor, then the revision; the third part is never
// compared. Each part counts by its leading number (0 when none); a text
// that ends before the deciding part, or an empty one, is not newer.
bool YeniSurumVarmi(const QString& kendi, const QString& yayimlanan);

// Downloads the version text; a failed download counts as no newer version.
bool YeniSurumVarmi(http::HttpClient& istemci, const QString& surumAdresi);

enum class GuncellemeSonucu {
    GuncelleyiciYok,    // no updater in the tool folder: nothing asked, nothing fetched
    YeniSurumYok,
    Reddedildi,         // the user answered No
    Baslatildi,         // the updater runs; the tool ends now
    Baslatilamadi,
};

// The updater "update" in the tool folder (any letter case), started
// detached through the process seam with the product word and the tool's
// number 21.
GuncellemeSonucu GuncellemeKontrol(http::HttpClient& istemci, const QString& aracKlasoru,
                                   const QString& surumAdresi);

}  // namespace eregister
