/*
 * Lists the texts a cell of a choice column can be picked from, built anew on each call from the
 * tables of calculations, options, regions and supports. The words of an option come through
 * ChoiceWordsOf, which the cell editor also reads, so an offered word is one the editor accepts.
 */
#include "document/ColumnChoices.h"

#include "calc/CalcTypes.h"
#include "calc/SupportsChoice.h"

namespace rezadiv {

std::vector<std::string> CellChoices(const ProjectColumn& column) {
    switch (column.kind) {
        case ColumnKind::Calculation: {
            std::vector<std::string> captions;
            for (const Calculation c : Calculations) {
                captions.emplace_back(CalculationCaption(c));
            }
            return captions;
        }
        case ColumnKind::Choice: {
            // The option is taken without a check, so a column of kind Choice must carry one.
            const ChoiceWords& words = ChoiceWordsOf(*OptionOf(column));
            return {std::string(words.set), std::string(words.clear)};
        }
        case ColumnKind::Region:
            return {RegionItems.begin(), RegionItems.end()};
        case ColumnKind::Supports: {
            std::vector<std::string> captions;
            for (const SupportsItem& item : SupportsItems) {
                captions.emplace_back(item.caption);
            }
            return captions;
        }
        default:
            return {};
    }
}

const ChoiceWords& ChoiceWordsOf(OptionId option) {
    return RowOf(option).list;
}

}  // namespace rezadiv
