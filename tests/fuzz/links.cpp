#include <cmath>

#include "fuzz_target.h"
#include "menus/links_file.h"
#include "platform/web/web_link.h"

/// Nothing that could pass for an option or a second argument ever reaches the browser.
void zandor::fuzz(std::string_view text) {
    const Links links = parseLinks(text);
    require(std::isfinite(links.Latest_Version));
    for (const std::string& link : {links.updateLink, links.Adds_Link, links.Adds_Image_Link}) {
        if (!isWebLink(link)) continue;
        require(link.front() == 'h' || link.front() == 'H');
        require(link.find_first_of(std::string_view{" \t\r\n\0", 5}) == std::string::npos);
    }
}
