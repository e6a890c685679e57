// What the vampire and were-wolf quirk dialogues share.
#pragma once
