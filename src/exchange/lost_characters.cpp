#include "exchange/lost_characters.h"

#include "platform/files/files.h"

namespace exchange {

void lost_characters::count(long lost, std::string_view player)
{
    if (lost == 0)
        return;
    values_ += lost;
    ++players_count_;
    if (players_.size() < names_shown)
        players_.emplace_back(player);
}

void lost_characters::check(const std::vector<std::string>& values, std::string_view player)
{
    long lost = 0;
    for (const std::string& v : values)
        if (!files::cp1252_holds(v))
            ++lost;
    count(lost, player);
}

void lost_characters::check(std::initializer_list<std::string_view> values, std::string_view player)
{
    long lost = 0;
    for (std::string_view v : values)
        if (!files::cp1252_holds(v))
            ++lost;
    count(lost, player);
}

std::string lost_characters::note() const
{
    if (values_ == 0)
        return {};
    std::string t = "\n\n" + std::to_string(values_) +
                    (values_ == 1 ? " value holds" : " values hold") +
                    " characters the file's character set (Windows-1252) has no place for; they "
                    "were written as \"?\" in the file and stay whole in the player list. " +
                    (players_count_ == 1 ? "Player: " : "Players: ");
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (i > 0)
            t += i + 1 == players_.size() && players_count_ == static_cast<long>(players_.size()) ? " and " : ", ";
        t += players_[i];
    }
    if (players_count_ > static_cast<long>(players_.size()))
        t += " and " + std::to_string(players_count_ - static_cast<long>(players_.size())) + " more";
    return t + ".";
}

}  // namespace exchange
