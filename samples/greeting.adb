with Ada.Text_IO;

package body Greeting is

   procedure Say_Hello (Name : in String) is
      Count : Integer := 0;
   begin
      Ada.Text_IO.Put_Line ("Hello, " & Name);
      return;
      Count := Count + 1;
   end Say_Hello;

end Greeting;
