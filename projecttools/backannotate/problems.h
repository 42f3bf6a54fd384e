// How a back annotation reports: each problem is shown, and becomes a line of the error listing.
#pragma once

#include "platform/system/error_listing.h"
#include "platform/system/user.h"

namespace projecttools {

class Problems {
 public:
  Problems(platform::User& user, platform::ErrorListing& listing)
      : user_(user), listing_(listing) {}

  void Report(const platform::Message& problem) {
    user_.Tell(problem);
    listing_.AddError(problem.text);
  }

 private:
  platform::User& user_;
  platform::ErrorListing& listing_;
};

}  // namespace projecttools
