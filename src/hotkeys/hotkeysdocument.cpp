#include "hotkeysdocument.h"

#include "hotkeysfile.h"
#include "zemini.h"

struct HotkeysDocument::Private
{
    // UTF-8 storage on, multiple keys off, multi-line values off.
    ZemIni ini{true, false, false};

    Private() { ini.SetSpaces(false); }
};

HotkeysDocument::HotkeysDocument() : d(std::make_unique<Private>()) {}

HotkeysDocument::~HotkeysDocument() = default;

bool HotkeysDocument::parseBytes(const QByteArray& bytes)
{
    d = std::make_unique<Private>();
    if (d->ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
        return false;
    return d->ini.GetSection(hotkeysSection) != nullptr;
}

QVector<HotkeysEntry> HotkeysDocument::entries() const
{
    // The section's own map, in its order (by key, ASCII letter case ignored), as GetAllKeys
    // gives the keys; walked once instead of looking each key up again for its value.
    QVector<HotkeysEntry> result;
    const ZemIni::TKeyVal* section = d->ini.GetSection(hotkeysSection);
    if (!section)
        return result;
    result.reserve(int(section->size()));
    for (const auto& [key, value] : *section)
        result.append({QByteArray(key.pItem), QByteArray(value)});
    return result;
}
