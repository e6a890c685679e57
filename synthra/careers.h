// The career package of every role: base wage, special ability and career
// skills.
#pragma once
