/*
 * Checks which addresses count as openable links and that a refused one returns false with a
 * single warning.
 */
#include "desktop/LinkOpener.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkOpener, OpensOnlyHttpAndHttpsAddressesWithAHost) {
  struct Case {
    const char* url;
    bool openable;
  };
  for (auto c : {
           Case{"https://play.example.com/store/apps/details?id=com.example", true},
           Case{"http://example.com", true},
           Case{"HTTPS://example.com/a#b", true},
           Case{"http://user@example.com:8080/", true},
           Case{"file:///etc/passwd", false},
           Case{"javascript:alert(1)", false},
           Case{"mailto:someone@example.com", false},
           Case{"example.com", false},
           Case{"https://", false},
           Case{"https:///path", false},
           Case{"http://user@/", false},
           Case{"https://example.com/a b", false},
           Case{"https://example.com/\n--flag", false},
           Case{"", false},
       })
    EXPECT_EQ(desktop::IsOpenableLink(c.url), c.openable) << c.url;
}

TEST(LinkOpener, RefusesOtherAddressesWithAWarning) {
  engine::LogCapture log;
  EXPECT_FALSE(desktop::OpenLink("file:///etc/passwd"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
