#include <fx/message_map.h>

const fx::MessageEntry* fx::MessageMap::find(UINT message, UINT code, UINT id) const {
    for (const MessageMap* map = this; map; map = map->m_base)
        for (const MessageEntry& entry : map->m_entries)
            if (entry.message == message && entry.code == code && entry.firstId <= id && id <= entry.lastId)
                return &entry;
    return nullptr;
}

const fx::MessageMap& CCmdTarget::GetMessageMap() const {
    static const fx::MessageMap empty;
    return empty;
}
