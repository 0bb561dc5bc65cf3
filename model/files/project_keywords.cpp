/*
 * Maps project-file keywords to their handler indices and back, using the rows of the keyword
 * table. The word-to-index map is built once, on first use, and kept. InitProjectKeywords builds
 * it, then copies each keyword's text into g_ProjectKeywords when that store exists.
 */
#include "model/files/project_keywords.h"

#include "model/files/keyword_table.h"
#include "model/store/data_store.h"
#include "model/util/text_utils.h"

#include <string>
#include <unordered_map>

namespace {

// Positions the importers rely on.
static_assert(KeyResShrink == 50 && KeyDelivery == 61 && KeyEnd == 72 && KeyGrpLevel8 == 90 && KeyGrpLevel15 == 97
              && KeyCFactor == 100 && KeySplitPri == 110 && KeyVolDepTab == 120 && KeySpgCoal == 130
              && KeyUseAbData == 140 && KeyUseIprVfpFile == 150 && KeyPrmRsvr == 155);

const std::unordered_map<std::string_view, int>& Lookup()
{
    static const std::unordered_map<std::string_view, int> table = [] {
        std::unordered_map<std::string_view, int> map;
        // Filled from the last index down, so when two rows share a name the map keeps the lowest
        // index.
        for (int i = kProjectKeywordEntries - 1; i >= 0; --i)
            map[FindKeywordRow(i)->name] = i;
        return map;
    }();
    return table;
}

}  // namespace

std::string_view ProjectKeywordName(int index)
{
    const KeywordRow* row = FindKeywordRow(index);
    // An index with no row gives an empty view.
    return row ? row->name : std::string_view();
}

void InitProjectKeywords()
{
    // The look-up map is built here even when g_ProjectKeywords is null.
    Lookup();
    if (!g_ProjectKeywords)
        return;
    for (int i = 0; i < kProjectKeywordEntries; ++i)
        CopyName(g_ProjectKeywords->keyword[i], kProjectKeywordLength, FindKeywordRow(i)->name);
}

int ProjectKeywordIndex(std::string_view word)
{
    const auto& table = Lookup();
    auto found = table.find(word);
    return found == table.end() ? KeyNone : found->second;
}
