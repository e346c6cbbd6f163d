#pragma once

// Sets the log outputs up from Zellog.ini and opens the sink, if the file asks for one, under
// `module_name`. False if the host lacks something that this needs; a missing file is no failure.
//
// No two calls may overlap, and none may follow one that succeeded: it would release the sink while
// other threads write to it.
bool InitLogSink(const wchar_t* module_name);
