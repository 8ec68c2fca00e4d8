/*
 * Starts the program: sets its title, creates the main form and runs the event loop.
 */
#include "TApplication.h"
#include "Texts.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    pelnora::platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(pelnora::texts::kApplicationTitle);
    application.CreateForm<pelnora::TForm1>();
    return application.Run();
}
